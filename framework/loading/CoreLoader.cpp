/*
 * Runs start-up as a chain of routines: Start keeps one loader alive, LoadRoutine waits out the
 * splash and raises the loading screen, LoadApp runs the gates and then the sub-loaders, and
 * LoadingComplete swaps the start scene for the game scene. Commands are executed once and then
 * polled once a frame against a StepDeadline, so a phase that overruns is passed over. The phases
 * share one bar, moved by fixed marks, a small creep per frame and the sub-loaders' own progress.
 * Errors that end the chain go through EndInError, which records the outcome before it hides the
 * screen.
 */
#include "framework/loading/CoreLoader.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "framework/loading/StepDeadline.h"

#include <algorithm>

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<CoreLoader>("CoreLoader").Base<engine::Behaviour>();

// Added to the bar's target per frame while a command is pending, so the bar moves even when
// nothing reports progress. The gates phase covers 0.05 to 0.3 in about 25 frames and then holds.
constexpr float kStep = 0.01f;
constexpr float kGatesStart = 0.05f;
constexpr float kGatesEnd = 0.3f;
} // namespace

// A static class member, because its initializer takes the address of the private
// m_useHalvernLoadings, which file-local code cannot name.
const engine::FieldRegistration<CoreLoader> CoreLoader::s_fields =
    engine::FieldRegistration<CoreLoader>()
        .Field("m_splashScreenController", &CoreLoader::m_splashScreenController)
        .Field("m_loadingScreenController", &CoreLoader::m_loadingScreenController)
        .Field("m_camera", &CoreLoader::m_camera)
        .Field("m_stepTimeout", &CoreLoader::m_stepTimeout)
        .Field("m_useHalvernLoadings", &CoreLoader::m_useHalvernLoadings);

void CoreLoader::Inject(std::shared_ptr<IWaitersController> waitersController,
                        std::shared_ptr<AppSubLoadersController> appSubLoadersController,
                        std::shared_ptr<IStartScenes> scenes, std::shared_ptr<StartupOutcome> outcome) {
    m_waitersController = std::move(waitersController);
    m_appSubLoadersController = std::move(appSubLoadersController);
    m_scenes = std::move(scenes);
    m_outcome = std::move(outcome);
}

void CoreLoader::InjectDependencies(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

void CoreLoader::Start() {
    // A second loader destroys its own object and returns before it starts a routine, so two
    // loading chains never run side by side.
    if (s_instance && s_instance.Get() != this) {
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
    StartRoutine(LoadRoutine());
}

void CoreLoader::ChangeProgress(float value) {
    if (m_loadingScreenController) {
        m_loadingScreenController->ChangeProgress(value);
    }
}

float CoreLoader::PercentValue() const {
    return m_loadingScreenController ? m_loadingScreenController->PercentValue() : 0.0f;
}

engine::Routine CoreLoader::LoadRoutine() {
    if (m_useHalvernLoadings && m_splashScreenController) {
        m_splashScreenController->Initialize();
        // The handle is tested again after each frame, since the splash object may be destroyed
        // during the wait.
        while (m_splashScreenController && m_splashScreenController->IsShow()) {
            co_await engine::NextFrame();
        }
    }
    if (m_splashScreenController) {
        m_splashScreenController->DeInitialize();
    }
    if (m_loadingScreenController) {
        m_loadingScreenController->Initialize(m_useHalvernLoadings);
    }
    co_await engine::NextFrame();
    co_await LoadApp();
}

engine::Routine CoreLoader::LoadApp() {
    // Only these two are required. The scenes and the outcome are optional dependencies and are
    // tested where they are used.
    if (!m_waitersController || !m_appSubLoadersController) {
        EndInError("CoreLoader: LoadApp: not injected, loading cannot run");
        co_return;
    }
    float progress = kGatesStart;
    ChangeProgress(progress);
    if (auto gates = m_waitersController->GetWaitersLoader()) {
        gates->Execute();
        // Passing the deadline only ends the wait. Nothing here cancels the gates' command, so it
        // may still be running when the sub-loaders start.
        StepDeadline deadline(m_stepTimeout);
        // The creep stops at the phase's end, so a slow gate never pushes the bar past it.
        while (!gates->IsCompleted() && !deadline.Passed("CoreLoader: LoadApp: start-up gates")) {
            progress = std::min(progress + kStep, kGatesEnd);
            ChangeProgress(progress);
            co_await engine::NextFrame();
        }
    }

    ChangeProgress(kGatesEnd);
    auto subLoaders = m_appSubLoadersController->GetLoader();
    // Maps the sub-loaders' mean onto what the gates left of the bar: a mean of 0.5 gives 0.3 +
    // 0.7 * 0.5 = 0.65. Subscribed before Execute, so progress reported during that call is not
    // missed.
    auto subscription = m_appSubLoadersController->LoadingProgress().Subscribe(
        [this](float value) { ChangeProgress(kGatesEnd + (1.0f - kGatesEnd) * value); });
    if (subLoaders) {
        subLoaders->Execute();
        progress = PercentValue();
        StepDeadline deadline(m_stepTimeout);
        while (!subLoaders->IsCompleted() && !deadline.Passed("CoreLoader: LoadApp: app sub-loaders")) {
            progress = std::min(progress + kStep, 1.0f);
            ChangeProgress(progress);
            co_await engine::NextFrame();
        }
    }
    // Both ends are cut before the scene phase, so a sub-loader that outlived its deadline cannot
    // pull the bar back while scenes load.
    m_appSubLoadersController->Dispose();
    subscription.Dispose();
    co_await LoadingComplete();
}

engine::Routine CoreLoader::LoadingComplete() {
    // ModulesAppSubLoader unloads scene 0 itself when another scene is loaded. Then no swap is
    // left to do and this is a normal end.
    if (!m_scenes || !m_scenes->IsSceneLoaded(0)) {
        HideLoading();
        co_return;
    }
    if (m_scenes->SceneCountInBuildSettings() < 2) {
        EndInError("CoreLoader: LoadingComplete: the build has no game scene (build index 1) to load");
        co_return;
    }
    if (!m_scenes->IsSceneLoaded(1)) {
        if (auto load = m_scenes->LoadSceneAdditive(1)) {
            load->Execute();
            StepDeadline deadline(m_stepTimeout);
            while (!load->IsCompleted() && !deadline.Passed("CoreLoader: LoadingComplete: loading scene 1")) {
                // Aims one step past the value shown. The sum may exceed 1, as
                // LoadingScreenController clamps its target.
                ChangeProgress(PercentValue() + kStep);
                co_await engine::NextFrame();
            }
        }
        // Asks the scenes rather than the command, so a missing command, a failed load and a
        // timeout all end here. The start scene is unloaded only after this check has passed.
        if (!m_scenes->IsSceneLoaded(1)) {
            EndInError("CoreLoader: LoadingComplete: the game scene (build index 1) did not load; the start "
                       "scene stays");
            co_return;
        }
    }
    co_await UnloadStartScene();
}

engine::Routine CoreLoader::UnloadStartScene() {
    // This object was marked DontDestroyOnLoad, so the routine outlives the scene it began in. A
    // timeout is no error here: the game scene is already loaded and the screen is hidden either
    // way.
    if (auto unload = m_scenes->UnloadScene(0)) {
        unload->Execute();
        StepDeadline deadline(m_stepTimeout);
        while (!unload->IsCompleted() &&
               !deadline.Passed("CoreLoader: UnloadStartScene: unloading scene 0")) {
            ChangeProgress(PercentValue() + kStep);
            co_await engine::NextFrame();
        }
    }
    HideLoading();
}

void CoreLoader::EndInError(const std::string& error) {
    engine::Log::Error(error);
    if (m_outcome) {
        m_outcome->Fail(error);
    }
    HideLoading();
}

void CoreLoader::HideLoading() {
    if (m_camera) {
        if (auto* listener = m_camera->GetComponent<engine::AudioListener>()) {
            listener->SetEnabled(true);
        }
        m_camera->SetActive(false);
        // Started after the boot camera is off, because the routine ends at once if it finds an
        // active listener.
        StartRoutine(CarryListenerToGameCamera());
    }
    if (m_useHalvernLoadings && m_loadingScreenController) {
        m_loadingScreenController->EndProgress();
        m_loadingScreenController->DeInitialize();
    }
}

// Nothing awaits this routine, so it has no deadline and holds up no loading step.
engine::Routine CoreLoader::CarryListenerToGameCamera() {
    // The boot camera went dark with the loading screen; the game's camera is heard from now. The main
    // module may enable its camera a few frames later, so this waits for one.
    while (engine::AudioListener::Active() == nullptr) {
        if (engine::Camera* camera = engine::Camera::Main()) {
            camera->GetGameObject().AddComponent<engine::AudioListener>();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

} // namespace framework
