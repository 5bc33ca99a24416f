#pragma once

#include "framework/modules/Container.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DiContainer;
}

namespace framework {

/// The registry of loaded modules, by registration order, module name, module and module container.
/// Look-ups that miss log "{0} '{1}' not found" and give null.
class ModulesContainer {
public:
    std::size_t ModuleContainersCount() const { return m_moduleContainers.size(); }

    /// Registers the entry; a second module of the same name is refused with an error.
    bool AddModuleFromContainer(const engine::DiContainer& container, const Container& entry);
    void RemoveContainer(const engine::DiContainer& container);

    const Container* TryGetContainer(std::string_view name) const;
    Module* TryGetModule(std::string_view name) const;
    const Container* GetContainer(std::string_view name) const;
    Module* GetModule(std::string_view name) const;
    const Container* GetContainer(const Module& module) const;
    Module* GetModule(const engine::DiContainer& container) const;
    /// The first shown module in registration order, or null.
    Module* GetActiveModule() const;
    template <typename T>
    std::vector<T*> GetModulesRealisation() const {
        std::vector<T*> modules;
        for (const auto& entry : m_moduleContainers) {
            if (auto* typed = dynamic_cast<T*>(entry->GetModule())) {
                modules.push_back(typed);
            }
        }
        return modules;
    }

private:
    std::vector<std::shared_ptr<Container>> m_moduleContainers;
    std::map<std::string, std::shared_ptr<Container>, std::less<>> m_moduleNameContainerMap;
    std::map<const Module*, std::shared_ptr<Container>> m_moduleContainerMap;
    std::map<const engine::DiContainer*, const Module*> m_sceneContextModules;
};

} // namespace framework
