/*
 * Finds module configs by name, builds the commands that load modules, and unloads modules whose
 * config asks for it. Loads by name are shared: the first request starts a command, and later ones
 * wait in m_loadingModules until it completes. The start-up loader is a separate path that builds
 * one sequence, data models before modules, and leaves its execution to the caller. Unloading
 * follows the way the config loads its module, from a template or from scenes.
 */
#include "framework/modules/ModulesLoader.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "framework/data/DataModel.h"
#include "framework/modules/Module.h"

namespace framework {

// The container is kept as a weak pointer, so the loader does not keep it alive; GetModulesLoader
// locks it when needed.
ModulesLoader::ModulesLoader(std::shared_ptr<ILoaderConfigs> loaderConfigs,
                             std::shared_ptr<MacroCommandsFactory> macroCommandsFactory,
                             std::shared_ptr<LoadModuleByConfigCommand::Factory> loadModuleFactory,
                             std::shared_ptr<ActionCommand::Factory> actionFactory,
                             std::shared_ptr<engine::DiContainer> container,
                             std::shared_ptr<ISceneLoader> sceneLoader)
    : m_loaderConfigs(std::move(loaderConfigs)), m_macroCommandsFactory(std::move(macroCommandsFactory)),
      m_loadModuleFactory(std::move(loadModuleFactory)), m_actionFactory(std::move(actionFactory)),
      m_container(container), m_sceneLoader(std::move(sceneLoader)) {}

std::shared_ptr<LoadingModuleConfig> ModulesLoader::GetLoadModuleConfig(std::string_view name) const {
    std::shared_ptr<LoadingModuleConfig> found;
    for (const auto& config : m_loaderConfigs->Configs()) {
        if (config == nullptr || config->Name() != name) {
            continue;
        }
        // The search goes on after a match to catch duplicates. With configs A, B, A, asking for B
        // gives B, while asking for A logs an error at the third and gives null. A name with no
        // config gives null without a log.
        if (found != nullptr) {
            engine::Log::Error("ModulesLoader::GetLoadModuleConfig: two module configs are named '" +
                               std::string(name) + "'");
            return nullptr;
        }
        found = config;
    }
    return found;
}

std::shared_ptr<AbstractCommand>
ModulesLoader::GetModuleLoader(std::string_view name,
                               std::function<void(std::shared_ptr<LoadingModuleConfig>)> callback) {
    std::shared_ptr<LoadingModuleConfig> config = GetLoadModuleConfig(name);
    if (config == nullptr) {
        engine::Log::Error("ModulesLoader::GetModuleLoader: no module config named '" + std::string(name) +
                           "'");
        return nullptr;
    }
    std::shared_ptr<LoadModuleByConfigCommand> command = m_loadModuleFactory->Create(config, false);
    if (command != nullptr && callback) {
        // The callback runs whether the load succeeded or failed, and is not told which. It is put
        // off to the end of the next frame, so it does not run inside the command's completion.
        command->Completed.Add([config, callback](ICommand&, bool) {
            engine::Observable::NextFrame(engine::FramePhase::EndOfFrame)
                .Subscribe([config, callback](const std::int64_t&) { callback(config); });
        });
    }
    return command;
}

// Three calls for one name during a single load run one command and get three callbacks, in the
// order of the calls. A name without a usable config calls back with false before this method
// returns.
void ModulesLoader::LoadModuleOnce(const std::string& name, std::function<void(bool)> callback) {
    if (auto running = m_loadingModules.find(name); running != m_loadingModules.end()) {
        running->second.waiting.push_back(std::move(callback));
        return;
    }
    std::shared_ptr<AbstractCommand> loader = GetModuleLoader(name);
    if (loader == nullptr) {
        callback(false);
        return;
    }
    // The entry is stored before Execute(), because a command that completes at once looks for it
    // in the handler below.
    m_loadingModules[name] = RunningLoad{loader, {std::move(callback)}};
    // The command may outlive this object. The expired token then stops the handler before it
    // touches any member.
    std::weak_ptr<int> alive = m_lifetime;
    loader->Completed.Add([this, alive, name](ICommand&, bool success) {
        if (alive.expired()) {
            return;
        }
        const auto waiting = m_loadingModules.find(name);
        if (waiting == m_loadingModules.end()) {
            return;
        }
        // The entry goes before anyone hears, so a waiter may start a new load of the module.
        RunningLoad finished = std::move(waiting->second);
        m_loadingModules.erase(waiting);
        // The callbacks are walked in a local list, so a waiter that calls LoadModuleOnce again
        // cannot change the list under the loop.
        const std::vector<std::function<void(bool)>>& callbacks = finished.waiting;
        for (const auto& waiter : callbacks) {
            waiter(success);
        }
    });
    loader->Execute();
}

std::shared_ptr<AbstractCommand> ModulesLoader::GetModulesLoader(bool onStart) {
    std::shared_ptr<MacroCommand> sequence = m_macroCommandsFactory->Create(MacroCommandType::Sequence);
    if (sequence == nullptr) {
        return nullptr;
    }
    // If the container is gone, the sequence holds only the module loads.
    if (auto container = m_container.lock()) {
        for (const std::shared_ptr<DataModel>& model : container->ResolveAll<DataModel>()) {
            // GetLoader() is called when the step runs, not while the sequence is built. A model
            // without a loader counts as done, so the sequence moves on.
            sequence->Add(m_actionFactory->Create([model](ActionCommand::CompletionCallback done) {
                std::shared_ptr<LoadDataCommand> load = model->GetLoader();
                if (load == nullptr) {
                    done(true);
                    return;
                }
                // A model whose text cannot be read keeps its defaults (its text is kept aside by the
                // storage); the other models and the modules still load.
                load->Completed.Add([done](ICommand&, bool) { done(true); });
                load->Execute();
            }));
        }
    }
    for (const auto& config : m_loaderConfigs->Configs()) {
        if (config != nullptr) {
            // Modules are added after the models, so their loads start once the data steps have
            // finished.
            sequence->Add(m_loadModuleFactory->Create(config, onStart));
        }
    }
    return sequence;
}

void ModulesLoader::TryUnloadModule(Module& module) {
    // The config is found through the module's TypeName(). Without a config, or without the
    // UnloadOnHide mode, the module stays loaded.
    std::shared_ptr<LoadingModuleConfig> config = GetLoadModuleConfig(module.TypeName());
    if (config == nullptr || !config->HasMode(LoadingModuleConfig::Mode::UnloadOnHide)) {
        return;
    }
    if (config->IsAssetRefValid()) {
        // The template instance is the module's context: its container goes (the registrator removes the
        // module from the registry first), then its objects. Its scenes were never loaded, so none is
        // unloaded.
        std::shared_ptr<engine::DiContainer> context = module.Context();
        // The context and the root are both fetched before Dispose(), so the steps after it no
        // longer need to go through the module. The asset reference is released last, after the
        // instance has been given up for destruction.
        engine::GameObject& root = module.GetTransform().Root().GetGameObject();
        if (context != nullptr) {
            context->Dispose();
        }
        engine::Object::Destroy(&root);
        config->ModuleRef().ReleaseAsset();
        return;
    }
    if (m_sceneLoader == nullptr) {
        engine::Log::Error("ModulesLoader::TryUnloadModule: no scene loader to unload the scenes of " +
                           config->Name());
        return;
    }
    // A module loaded from scenes has no template instance to destroy, so each scene its config
    // lists is unloaded by name.
    for (const SceneLoadingSettings& scene : config->Scenes()) {
        m_sceneLoader->UnloadScene(scene.m_name);
    }
}

} // namespace framework
