#pragma once

#include "engine/di/Dependencies.h"
#include "framework/commands/ActionCommand.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/modules/ILoaderConfigs.h"
#include "framework/modules/ISceneLoader.h"
#include "framework/modules/LoadModuleByConfigCommand.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DiContainer;
}

namespace framework {

class Module;

/// Builds the commands that bring modules into memory, and unloads modules whose config says so.
class ModulesLoader {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<ILoaderConfigs>, engine::Dep<MacroCommandsFactory>,
                     engine::Dep<LoadModuleByConfigCommand::Factory>, engine::Dep<ActionCommand::Factory>,
                     engine::Dep<engine::DiContainer>, engine::OptionalDep<ISceneLoader>>;

    ModulesLoader(std::shared_ptr<ILoaderConfigs> loaderConfigs,
                  std::shared_ptr<MacroCommandsFactory> macroCommandsFactory,
                  std::shared_ptr<LoadModuleByConfigCommand::Factory> loadModuleFactory,
                  std::shared_ptr<ActionCommand::Factory> actionFactory,
                  std::shared_ptr<engine::DiContainer> container, std::shared_ptr<ISceneLoader> sceneLoader);

    /// The one config of that name; none (logged) when there is none or more than one.
    std::shared_ptr<LoadingModuleConfig> GetLoadModuleConfig(std::string_view name) const;
    /// The load command of a module; the callback gets the config at the end of the frame after it ends.
    std::shared_ptr<AbstractCommand>
    GetModuleLoader(std::string_view name,
                    std::function<void(std::shared_ptr<LoadingModuleConfig>)> callback = {});
    /// Loads a module unless a load of it runs already; every caller hears when that one load ends.
    void LoadModuleOnce(const std::string& name, std::function<void(bool success)> callback);
    /// The start-up sequence: every data model's load (a failed one is logged and the start-up goes on),
    /// then every config's load.
    std::shared_ptr<AbstractCommand> GetModulesLoader(bool onStart);
    /// Unloads a module whose config has UnloadOnHide: its template instance, or the scenes it came from.
    void TryUnloadModule(Module& module);

private:
    std::shared_ptr<ILoaderConfigs> m_loaderConfigs;
    std::shared_ptr<MacroCommandsFactory> m_macroCommandsFactory;
    std::shared_ptr<LoadModuleByConfigCommand::Factory> m_loadModuleFactory;
    std::shared_ptr<ActionCommand::Factory> m_actionFactory;
    /// Weak: the application-wide container owns this loader.
    std::weak_ptr<engine::DiContainer> m_container;
    std::shared_ptr<ISceneLoader> m_sceneLoader;
    /// A module load that runs now, held until it ends, with everyone waiting on it.
    struct RunningLoad {
        std::shared_ptr<AbstractCommand> command;
        std::vector<std::function<void(bool)>> waiting;
    };
    std::map<std::string, RunningLoad, std::less<>> m_loadingModules;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
