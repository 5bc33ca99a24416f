/*
 * Collects data models while static objects are constructed, then binds them on request. Add
 * stores only the type and binder; Sorted looks up the names later, when BindAll or Names runs, so
 * a model may be listed before its type registration has run.
 */
#include "framework/data/AutoBindDataModels.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/TypeName.h"

#include <algorithm>

namespace framework {
namespace {

std::string FullNameOf(std::type_index type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    return info != nullptr ? info->FullName() : engine::TypeName(type);
}

} // namespace

std::vector<AutoBindDataModels::Entry>& AutoBindDataModels::Entries() {
    // Created on first use, so static AutoBindDataModel objects in other source files can add to
    // it whatever their initialisation order.
    static std::vector<Entry> entries;
    return entries;
}

void AutoBindDataModels::Add(std::type_index type, Binder binder) {
    Entries().push_back({type, binder});
}

std::vector<AutoBindDataModels::Entry> AutoBindDataModels::Sorted() {
    // Sorts a copy; the shared list keeps the order of the Add calls.
    std::vector<Entry> sorted = Entries();
    std::sort(sorted.begin(), sorted.end(),
              [](const Entry& a, const Entry& b) { return FullNameOf(a.type) < FullNameOf(b.type); });
    return sorted;
}

void AutoBindDataModels::BindAll(engine::DiContainer& container) {
    for (const Entry& entry : Sorted()) {
        entry.binder(container);
    }
}

std::vector<std::string> AutoBindDataModels::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Sorted()) {
        names.push_back(FullNameOf(entry.type));
    }
    return names;
}

} // namespace framework
