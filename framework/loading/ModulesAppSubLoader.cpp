/*
 * Packs the modules' start-up into one command: GetLoader wraps Load, which sets the language and
 * frame rate and starts WaitResources, which goes on into LoadModules. Progress is published in
 * fixed marks from 0.45 to 1.0, and m_completeCallback completes the command at the end. Steps
 * that time out are passed over, so completion means the sequence reached its end, while the
 * result of the main module's show goes separately to StartupOutcome.
 */
#include "framework/loading/ModulesAppSubLoader.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/loading/StepDeadline.h"

namespace framework {

ModulesAppSubLoader::ModulesAppSubLoader(std::shared_ptr<IModulesStartup> modulesController,
                                         std::shared_ptr<ActionCommand::Factory> commandFactory,
                                         std::shared_ptr<IStartScenes> scenes,
                                         std::shared_ptr<engine::Localization> localization,
                                         std::shared_ptr<engine::Platform> platform,
                                         std::shared_ptr<StartupOutcome> outcome)
    : m_modulesController(std::move(modulesController)), m_commandFactory(std::move(commandFactory)),
      m_scenes(std::move(scenes)), m_localization(std::move(localization)), m_platform(std::move(platform)),
      m_outcome(std::move(outcome)) {}

// The action holds a plain pointer to this sub-loader, so the command must not be executed after
// it is gone. The callback is kept in a single member, which allows one Load at a time.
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
        FailStartup("ModulesAppSubLoader: Load: no engine is running, nothing loads");
        return;
    }
    // This class is no Behaviour with routines of its own, so the engine's runner takes them, tied
    // to m_lifetime.
    running->Routines().Start(WaitResources(), engine::RoutineOwner{m_lifetime, this, "ModulesAppSubLoader"});
}

void ModulesAppSubLoader::InitLocalization() {
    if (m_localization) {
        m_localization->SelectDeviceLanguage(m_platform ? m_platform->DeviceLanguage()
                                                        : std::string("English"));
    }
}

// Takes the command by value, so the routine keeps it alive across frames. A null command counts
// as done, which lets callers pass on whatever they were given. The caller is not told whether the
// command succeeded, failed or timed out.
engine::Routine ModulesAppSubLoader::WaitForCommand(std::shared_ptr<AbstractCommand> command,
                                                    const char* step) {
    if (!command) {
        co_return;
    }
    // Created before Execute, so work done inside that call counts against the limit too.
    StepDeadline deadline(m_stepTimeout);
    command->Execute();
    while (!command->IsCompleted() && !deadline.Passed(step)) {
        co_await engine::NextFrame();
    }
}

engine::Routine ModulesAppSubLoader::WaitResources() {
    // Marks are set as a step begins. If this is the only sub-loader, 0.45 puts CoreLoader's
    // target at 0.3 + 0.7 * 0.45 = 0.615.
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
        // Each module gets a fresh deadline and they are waited for in turn: at 30 seconds, three
        // that never release hold this loop for about 90. One that is ready by its turn costs no
        // frame.
        StepDeadline deadline(m_stepTimeout);
        while (waiter && waiter->NeedWaitLoadingScreen() &&
               !deadline.Passed("ModulesAppSubLoader: LoadModules: a module holding the loading screen")) {
            co_await engine::NextFrame();
        }
    }
    m_loadingProgress.SetValue(0.95f);
    ShowMainModule();
    co_await engine::NextFrame();
    // The count keeps the start scene in place while it is the only one loaded. When it is
    // unloaded here, CoreLoader finds it gone and just hides the loading screen.
    if (m_scenes && m_scenes->IsSceneLoaded(0) && m_scenes->LoadedSceneCount() >= 2) {
        co_await WaitForCommand(m_scenes->UnloadScene(0),
                                "ModulesAppSubLoader: LoadModules: start scene unload");
    }
    co_await engine::NextFrame();
    // Published before the callback, because CoreLoader drops its progress subscription once the
    // command is complete.
    m_loadingProgress.SetValue(1.0f);
    if (m_completeCallback) {
        m_completeCallback(true);
    }
}

void ModulesAppSubLoader::ShowMainModule() {
    if (!m_modulesController) {
        engine::Log::Warning(
            "ModulesAppSubLoader: LoadModules: no module system is bound, no main module to show");
        return;
    }
    std::string error;
    std::shared_ptr<AbstractCommand> show = m_modulesController->ShowMainModule(error);
    if (!show) {
        FailStartup("ModulesAppSubLoader: LoadModules: " + error);
        return;
    }
    // The show is not awaited and may end after this sub-loader is gone, so the handler captures
    // no this. The weak pointer keeps the handler from extending the outcome's life; the error is
    // logged even when the outcome no longer exists.
    std::weak_ptr<StartupOutcome> outcome = m_outcome;
    show->Completed.Add([outcome](ICommand& command, bool success) {
        const std::shared_ptr<StartupOutcome> reported = outcome.lock();
        if (success) {
            if (reported) {
                reported->Succeed();
            }
            return;
        }
        // The operation has logged the step that failed; this names what it cost.
        const std::string error = "ModulesAppSubLoader: LoadModules: the main module's show failed (" +
                                  command.ToString() + "); no module is shown";
        engine::Log::Error(error);
        if (reported) {
            reported->Fail(error);
        }
    });
}

void ModulesAppSubLoader::FailStartup(const std::string& error) {
    engine::Log::Error(error);
    if (m_outcome) {
        m_outcome->Fail(error);
    }
}

} // namespace framework
