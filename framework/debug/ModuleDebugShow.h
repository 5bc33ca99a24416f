#pragma once

#include "engine/debug/DebugOptionContainer.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine {
class DebugConsole;
}

namespace framework {

class ModulesController;

/// Base of the debug-console groups of feature modules, whose entries go under "Modules".
class ModuleDebugShow : public engine::DebugOptionContainer,
                        public engine::IInjectable,
                        public std::enable_shared_from_this<ModuleDebugShow> {
public:
    static constexpr const char* DebugCategory = "Modules";

    /// Takes the modules controller and lists the group in the debug console when there is one.
    void InjectDependencies(engine::DiContainer& container) override;
    const std::shared_ptr<framework::ModulesController>& ModulesController() const {
        return m_modulesController;
    }

    /// Called once the group has been injected: lists it in the console. The group must be owned by a
    /// std::shared_ptr (the container keeps it).
    void Init(engine::DebugConsole& console);

private:
    std::shared_ptr<framework::ModulesController> m_modulesController;
};

} // namespace framework
