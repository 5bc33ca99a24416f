#pragma once

#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "engine/rx/Disposable.h"
#include "engine/signals/SignalBus.h"
#include "framework/modules/HideModuleOperation.h"
#include "framework/modules/ModulesContainer.h"
#include "framework/modules/ModulesLoader.h"
#include "framework/modules/ShowModuleOperation.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class DiContainer;
}

namespace framework {

/// The single entry point of the module system: the registry of loaded modules, their show and hide
/// operations by name, and the start-up loader.
class ModulesController {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<ShowModuleOperation::Factory>, engine::Dep<HideModuleOperation::Factory>,
                     engine::OptionalDep<engine::SignalBus>, engine::Dep<ModulesContainer>,
                     engine::Dep<ModulesLoader>>;

    ModulesController(std::shared_ptr<ShowModuleOperation::Factory> showFactory,
                      std::shared_ptr<HideModuleOperation::Factory> hideFactory,
                      std::shared_ptr<engine::SignalBus> signalBus,
                      std::shared_ptr<ModulesContainer> container, std::shared_ptr<ModulesLoader> loader);
    ~ModulesController();
    ModulesController(const ModulesController&) = delete;
    ModulesController& operator=(const ModulesController&) = delete;

    engine::Event<Module&> ModuleAddedEvent;
    engine::Event<Module&> ModuleRemoveEvent;
    engine::Event<Module&> OnModuleShowEvent;
    engine::Event<Module&> OnModuleHideEvent;

    ModulesContainer& Container() { return *m_container; }
    ModulesLoader& Loader() { return *m_loader; }

    /// Registers the module of a module container (the first, logged, when it holds several).
    bool AddModuleFromContainer(engine::DiContainer& container);
    void RemoveModule(engine::DiContainer& container);

    /// The show operation, executed and signalled; null when no config has the name or it may not show.
    std::shared_ptr<ShowModuleOperation> TryShowModule(const std::string& name,
                                                       BaseModule::ArgsPtr args = nullptr);
    std::shared_ptr<ShowModuleOperation> TryShowModule(const LoadingModuleConfig& config,
                                                       BaseModule::ArgsPtr args = nullptr);
    bool IsCanShow(const std::string& name, const BaseModule::ArgsPtr& args) const;
    /// The hide operation, executed and signalled; null (logged "Module '<name>' not found") when the module
    /// is not loaded.
    std::shared_ptr<HideModuleOperation> HideModule(std::string_view name);
    std::shared_ptr<HideModuleOperation> HideModule(Module& module);
    void UnloadModule(Module& module) { m_loader->TryUnloadModule(module); }
    std::shared_ptr<AbstractCommand> GetModulesLoader(bool onStart) {
        return m_loader->GetModulesLoader(onStart);
    }

private:
    std::shared_ptr<ShowModuleOperation::Factory> m_showFactory;
    std::shared_ptr<HideModuleOperation::Factory> m_hideFactory;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<ModulesContainer> m_container;
    std::shared_ptr<ModulesLoader> m_loader;
    std::map<const Module*, engine::Disposable> m_subscribes;
};

} // namespace framework
