#include "framework/bootstrap/AutoBindDataModels.h"

#include "framework/data/DataModel.h"
#include "framework/gamedata/GameDataModel.h"

#include <vector>

namespace framework {

std::span<const AutoBindDataModels::Entry> AutoBindDataModels::Entries() {
    // New models join the end, so the saved models keep their binding (and loading) order.
    static const std::vector<Entry> entries{Of<GameDataModel>(
        [](engine::DiContainer& container) { DataModel::BindData<GameDataModel>(container); })};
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
