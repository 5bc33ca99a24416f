#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/loading/AppSubLoadersController.h"
#include "framework/loading/IStartScenes.h"
#include "framework/loading/IWaitersController.h"
#include "framework/loading/LoadingScreenController.h"
#include "framework/loading/SplashScreenController.h"
#include "framework/loading/StartupOutcome.h"

#include <memory>

namespace framework {

/// Takes the application from its first frame to the game: splash, loading screen, start-up gates,
/// sub-loaders, then the game scene loaded, the start scene unloaded and the loading screen hidden.
/// One lives at a time and survives scene loads. Every phase is limited by m_stepTimeout and every
/// ending hides the loading screen, so start-up never hangs behind it.
class CoreLoader : public engine::Behaviour, public engine::IInjectable {
public:
    using InjectDeps = engine::Deps<engine::Dep<IWaitersController>, engine::Dep<AppSubLoadersController>,
                                    engine::OptionalDep<IStartScenes>, engine::OptionalDep<StartupOutcome>>;
    void Inject(std::shared_ptr<IWaitersController> waitersController,
                std::shared_ptr<AppSubLoadersController> appSubLoadersController,
                std::shared_ptr<IStartScenes> scenes, std::shared_ptr<StartupOutcome> outcome);
    void InjectDependencies(engine::DiContainer& container) override;

    /// The one live loader.
    static inline engine::Handle<CoreLoader> s_instance;

    engine::Handle<SplashScreenController> m_splashScreenController;
    engine::Handle<LoadingScreenController> m_loadingScreenController;
    /// The boot camera's object (a camera with the audio listener), turned off once loading ends.
    engine::Handle<engine::GameObject> m_camera;
    /// Real seconds any one phase may last.
    float m_stepTimeout = 60.0f;

    /// Play the splash, show the publisher's logo and the game's name, and end the loading screen.
    bool UseHalvernLoadings() const { return m_useHalvernLoadings; }
    void SetUseHalvernLoadings(bool use) { m_useHalvernLoadings = use; }

protected:
    void Start() override;
    virtual engine::Routine LoadRoutine();

private:
    engine::Routine LoadApp();
    engine::Routine LoadingComplete();
    engine::Routine UnloadStartScene();
    void HideLoading();
    /// Gives the game's main camera the audio listener once one is there, unless another carries it.
    engine::Routine CarryListenerToGameCamera();
    /// Logs the error, marks the start-up as ended in it and hides the loading screen.
    void EndInError(const std::string& error);
    void ChangeProgress(float value);
    float PercentValue() const;

    std::shared_ptr<IWaitersController> m_waitersController;
    std::shared_ptr<AppSubLoadersController> m_appSubLoadersController;
    std::shared_ptr<IStartScenes> m_scenes;
    std::shared_ptr<StartupOutcome> m_outcome;
    bool m_useHalvernLoadings = true;

    static const engine::FieldRegistration<CoreLoader> s_fields;
};

} // namespace framework
