/*
 * Keeps the registry of loaded modules and answers look-ups by name, by module and by dependency
 * container. Adding a module makes one shared entry and files it in a list and two maps, while a
 * further map leads from the container's address to the module. Removal starts from that address
 * and takes the entry out of all four, so they have to change together. Modules are held by plain
 * pointer, so the registry does not keep them alive.
 */
#include "framework/modules/ModulesContainer.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace framework {
namespace {

void LogNotFound(std::string_view kind, std::string_view name) {
    engine::Log::Error(std::string(kind) + " '" + std::string(name) + "' not found");
}

} // namespace

bool ModulesContainer::AddModuleFromContainer(const engine::DiContainer& container, const Container& entry) {
    Module* module = entry.GetModule();
    if (module == nullptr) {
        engine::Log::Error("ModulesContainer::AddModuleFromContainer: no module in '" + container.Name() +
                           "'");
        return false;
    }
    const std::string name = module->TypeName();
    // The checks come before the first write, so a refused module leaves the registry as it was.
    if (m_moduleNameContainerMap.contains(name)) {
        engine::Log::Error("ModulesContainer::AddModuleFromContainer: a module named '" + name +
                           "' is registered already; the one of '" + container.Name() + "' is refused");
        return false;
    }
    auto shared = std::make_shared<Container>(entry);
    m_moduleContainers.push_back(shared);
    m_moduleContainerMap[module] = shared;
    m_moduleNameContainerMap[name] = shared;
    m_sceneContextModules[&container] = module;
    return true;
}

void ModulesContainer::RemoveContainer(const engine::DiContainer& container) {
    const auto found = m_sceneContextModules.find(&container);
    if (found == m_sceneContextModules.end()) {
        return;
    }
    // The module pointer serves only as a map key here and is not dereferenced.
    const Module* module = found->second;
    m_sceneContextModules.erase(found);
    const auto entry = m_moduleContainerMap.find(module);
    if (entry == m_moduleContainerMap.end()) {
        return;
    }
    std::erase(m_moduleContainers, entry->second);
    // Matches by shared entry instead of asking the module for its name. The entry's own map node
    // is erased last because both removals compare against it.
    std::erase_if(m_moduleNameContainerMap,
                  [&entry](const auto& named) { return named.second == entry->second; });
    m_moduleContainerMap.erase(entry);
}

// Walks the list in registration order and compares each module's current TypeName(). A miss gives
// null without a log, which suits callers that only test whether a module is loaded.
const Container* ModulesContainer::TryGetContainer(std::string_view name) const {
    for (const auto& entry : m_moduleContainers) {
        if (entry->GetModule() != nullptr && entry->GetModule()->TypeName() == name) {
            return entry.get();
        }
    }
    return nullptr;
}

Module* ModulesContainer::TryGetModule(std::string_view name) const {
    const Container* entry = TryGetContainer(name);
    return entry != nullptr ? entry->GetModule() : nullptr;
}

const Container* ModulesContainer::GetContainer(std::string_view name) const {
    const Container* entry = TryGetContainer(name);
    if (entry == nullptr) {
        LogNotFound("Container", name);
    }
    return entry;
}

Module* ModulesContainer::GetModule(std::string_view name) const {
    Module* module = TryGetModule(name);
    if (module == nullptr) {
        LogNotFound("Module", name);
    }
    return module;
}

// Unlike the look-up by name, a miss here is silent.
const Container* ModulesContainer::GetContainer(const Module& module) const {
    const auto found = m_moduleContainerMap.find(&module);
    return found != m_moduleContainerMap.end() ? found->second.get() : nullptr;
}

Module* ModulesContainer::GetModule(const engine::DiContainer& container) const {
    const auto found = m_sceneContextModules.find(&container);
    // The map stores pointers to const, but each one came from a non-const Module*, so the cast
    // only restores the original access.
    return found != m_sceneContextModules.end() ? const_cast<Module*>(found->second) : nullptr;
}

Module* ModulesContainer::GetActiveModule() const {
    for (const auto& entry : m_moduleContainers) {
        if (Module* module = entry->GetModule(); module != nullptr && module->IsShowed().Value()) {
            return module;
        }
    }
    return nullptr;
}

} // namespace framework
