#pragma once

#include "engine/di/Dependencies.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/routines/Routine.h"
#include "framework/commands/ActionCommand.h"
#include "framework/loading/IAppSubLoader.h"
#include "framework/loading/IModulesStartup.h"
#include "framework/loading/IStartScenes.h"
#include "framework/loading/StartupOutcome.h"

#include <memory>

namespace framework {

/// The framework's own sub-loader: selects the language, fixes the frame rate, preloads the "Preload"
/// assets, loads the data models and the modules that load on start, waits for the modules that hold
/// the loading screen, shows the main module and unloads the start scene when another is loaded.
/// Every wait is limited by StepTimeout, so a step that never ends is logged and passed over. Without a
/// module system bound, only the language, frame rate and scene steps run.
class ModulesAppSubLoader : public IAppSubLoader {
public:
    using ConstructorDeps =
        engine::Deps<engine::OptionalDep<IModulesStartup>, engine::Dep<ActionCommand::Factory>,
                     engine::OptionalDep<IStartScenes>, engine::OptionalDep<engine::Localization>,
                     engine::OptionalDep<engine::Platform>, engine::OptionalDep<StartupOutcome>>;
    ModulesAppSubLoader(std::shared_ptr<IModulesStartup> modulesController,
                        std::shared_ptr<ActionCommand::Factory> commandFactory,
                        std::shared_ptr<IStartScenes> scenes,
                        std::shared_ptr<engine::Localization> localization,
                        std::shared_ptr<engine::Platform> platform,
                        std::shared_ptr<StartupOutcome> outcome = nullptr);

    engine::ReactiveProperty<float>& LoadingProgress() override { return m_loadingProgress; }
    /// An action command whose action is Load.
    std::shared_ptr<AbstractCommand> GetLoader() override;

    /// Real seconds any one wait may last.
    float StepTimeout() const { return m_stepTimeout; }
    void SetStepTimeout(float seconds) { m_stepTimeout = seconds; }

protected:
    virtual void Load(ActionCommand::CompletionCallback callback);
    /// The device language when supported, else English.
    virtual void InitLocalization();
    virtual engine::Routine WaitResources();
    virtual engine::Routine LoadModules();

    /// Waits a frame at a time until the command completes (or its step times out).
    engine::Routine WaitForCommand(std::shared_ptr<AbstractCommand> command, const char* step);
    /// Starts the main module's show and reports how it comes out.
    void ShowMainModule();
    /// Logs the error and marks the start-up as ended in it.
    void FailStartup(const std::string& error);

private:
    engine::ReactiveProperty<float> m_loadingProgress{0.0f};
    std::shared_ptr<IModulesStartup> m_modulesController;
    std::shared_ptr<ActionCommand::Factory> m_commandFactory;
    std::shared_ptr<IStartScenes> m_scenes;
    std::shared_ptr<engine::Localization> m_localization;
    std::shared_ptr<engine::Platform> m_platform;
    std::shared_ptr<StartupOutcome> m_outcome;
    ActionCommand::CompletionCallback m_completeCallback;
    float m_stepTimeout = 30.0f;
    /// Owns the routines: they never resume once this sub-loader is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
