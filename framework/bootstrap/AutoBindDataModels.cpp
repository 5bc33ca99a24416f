#include "framework/bootstrap/AutoBindDataModels.h"

#include <vector>

namespace framework {

std::span<const AutoBindDataModels::Entry> AutoBindDataModels::Entries() {
    // Models join this list as they are written (the game's data model, for one).
    static const std::vector<Entry> entries;
    return entries;
}

void AutoBindDataModels::BindAll(engine::DiContainer& container, std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
        if (IsAutoBindModel(entry)) {
            entry.bind(container);
        }
    }
}

} // namespace framework
