#include "framework/loading/ModulesAppSubLoader.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/loading/StepDeadline.h"

namespace framework {

ModulesAppSubLoader::ModulesAppSubLoader(std::shared_ptr<IModulesStartup> modulesController,
                                         std::shared_ptr<ActionCommand::Factory> commandFactory,
                                         std::shared_ptr<IStartScenes> scenes,
                                         std::shared_ptr<engine::Localization> localization,
                                         std::shared_ptr<engine::Platform> platform)
    : m_modulesController(std::move(modulesController)), m_commandFactory(std::move(commandFactory)),
      m_scenes(std::move(scenes)), m_localization(std::move(localization)), m_platform(std::move(platform)) {}

std::shared_ptr<AbstractCommand> ModulesAppSubLoader::GetLoader() {
    return m_commandFactory->Create([this](ActionCommand::CompletionCallback callback) { Load(callback); });
}

void ModulesAppSubLoader::Load(ActionCommand::CompletionCallback callback) {
    m_completeCallback = std::move(callback);
    InitLocalization();
    if (m_platform) {
        m_platform->SetVSyncCount(0);
        m_platform->SetTargetFrameRate(60);
    }
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr) {
        engine::Log::Error("ModulesAppSubLoader: Load: no engine is running, nothing loads");
        return;
    }
    running->Routines().Start(WaitResources(), engine::RoutineOwner{m_lifetime, this, "ModulesAppSubLoader"});
}

void ModulesAppSubLoader::InitLocalization() {
    if (m_localization) {
        m_localization->SelectDeviceLanguage(m_platform ? m_platform->DeviceLanguage()
                                                        : std::string("English"));
    }
}

engine::Routine ModulesAppSubLoader::WaitForCommand(std::shared_ptr<AbstractCommand> command,
                                                    const char* step) {
    if (!command) {
        co_return;
    }
    StepDeadline deadline(m_stepTimeout);
    command->Execute();
    while (!command->IsCompleted() && !deadline.Passed(step)) {
        co_await engine::NextFrame();
    }
}

engine::Routine ModulesAppSubLoader::WaitResources() {
    m_loadingProgress.SetValue(0.45f);
    if (m_modulesController) {
        co_await WaitForCommand(m_modulesController->CreatePreloadCommand(),
                                "ModulesAppSubLoader: WaitResources: preload");
    }
    m_loadingProgress.SetValue(0.75f);
    co_await LoadModules();
}

engine::Routine ModulesAppSubLoader::LoadModules() {
    if (m_modulesController) {
        co_await WaitForCommand(m_modulesController->GetModulesLoader(),
                                "ModulesAppSubLoader: LoadModules: modules loader");
    }
    // Listed once the modules are loaded: only loaded modules can hold the loading screen.
    const auto waiters = m_modulesController ? m_modulesController->LoadingWaiters()
                                             : std::vector<std::shared_ptr<IModuleLoadingWaiter>>{};
    for (const auto& waiter : waiters) {
        StepDeadline deadline(m_stepTimeout);
        while (waiter && waiter->NeedWaitLoadingScreen() &&
               !deadline.Passed("ModulesAppSubLoader: LoadModules: a module holding the loading screen")) {
            co_await engine::NextFrame();
        }
    }
    m_loadingProgress.SetValue(0.95f);
    if (m_modulesController) {
        m_modulesController->ShowMainModule();
    } else {
        engine::Log::Warning(
            "ModulesAppSubLoader: LoadModules: no module system is bound, no main module to show");
    }
    co_await engine::NextFrame();
    if (m_scenes && m_scenes->IsSceneLoaded(0) && m_scenes->LoadedSceneCount() >= 2) {
        co_await WaitForCommand(m_scenes->UnloadScene(0),
                                "ModulesAppSubLoader: LoadModules: start scene unload");
    }
    co_await engine::NextFrame();
    m_loadingProgress.SetValue(1.0f);
    if (m_completeCallback) {
        m_completeCallback(true);
    }
}

} // namespace framework
