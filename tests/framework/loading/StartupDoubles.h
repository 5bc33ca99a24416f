#pragma once

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/bootstrap/CoreLoadingInstaller.h"
#include "framework/commands/ActionCommand.h"
#include "framework/loading/AbstractWaiter.h"
#include "framework/loading/CoreLoader.h"
#include "framework/loading/IModulesStartup.h"
#include "framework/loading/IStartScenes.h"
#include "framework/loading/ModulesAppSubLoader.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace startup_doubles {

/// A command that ends after the given frames (0: inside Execute), with the given flag; -1 frames: never.
inline std::shared_ptr<framework::AbstractCommand> CommandAfter(int frames, bool success = true,
                                                                std::function<void()> onEnd = {}) {
    return std::make_shared<framework::ActionCommand>([=](framework::ActionCommand::CompletionCallback done) {
        auto end = [=] {
            if (onEnd) {
                onEnd();
            }
            done(success);
        };
        if (frames == 0) {
            end();
        } else if (frames > 0) {
            auto remaining = std::make_shared<int>(frames);
            engine::Engine::Current()->Routines().Start(
                [](std::shared_ptr<int> left, auto finish) -> engine::Routine {
                    while ((*left)-- > 0) {
                        co_await engine::NextFrame();
                    }
                    finish();
                }(remaining, end));
        }
    });
}

/// A gate of a given order that notes the frame its work starts in and ends after some frames.
class TestGate : public framework::AbstractWaiter {
public:
    TestGate(int order, std::vector<std::pair<int, std::int64_t>>* journal, int frames = 0)
        : m_order(order), m_journal(journal), m_frames(frames) {}
    std::int32_t Order() const override { return m_order; }

protected:
    void Execute() override {
        // Frames completed so far, counting the current one when inside a frame.
        const engine::Engine& running = *engine::Engine::Current();
        m_journal->push_back({m_order, running.GetTime().FrameCount() + (running.InFrame() ? 1 : 0)});
        if (m_frames == 0) {
            Complete(true);
        } else if (m_frames > 0) {
            m_pending = CommandAfter(m_frames, true, [this] { Complete(true); });
            m_pending->Execute();
        }
    }

private:
    int m_order;
    std::vector<std::pair<int, std::int64_t>>* m_journal;
    int m_frames;
    std::shared_ptr<framework::AbstractCommand> m_pending;
};

/// Scenes by build index: 0 loaded at start; loads and unloads end a frame later.
class FakeScenes : public framework::IStartScenes {
public:
    int SceneCountInBuildSettings() const override { return buildCount; }
    int LoadedSceneCount() const override { return static_cast<int>(loaded.size()); }
    bool IsSceneLoaded(int buildIndex) const override { return loaded.count(buildIndex) > 0; }
    std::shared_ptr<framework::AbstractCommand> LoadSceneAdditive(int buildIndex) override {
        return CommandAfter(1, loadSucceeds, [this, buildIndex] {
            if (loadSucceeds) {
                loaded.insert(buildIndex);
            }
        });
    }
    std::shared_ptr<framework::AbstractCommand> UnloadScene(int buildIndex) override {
        return CommandAfter(1, true, [this, buildIndex] { loaded.erase(buildIndex); });
    }

    int buildCount = 2;
    bool loadSucceeds = true;
    std::set<int> loaded{0};
};

/// A module that holds the loading screen for some frames.
struct HoldingModule : framework::IModuleLoadingWaiter {
    bool NeedWaitLoadingScreen() const override {
        return engine::Engine::Current()->GetTime().FrameCount() < until;
    }
    std::int64_t until = 0;
};

/// The module system as the modules sub-loader sees it.
class FakeModules : public framework::IModulesStartup {
public:
    std::shared_ptr<framework::AbstractCommand> CreatePreloadCommand() override {
        return CommandAfter(preloadFrames);
    }
    std::shared_ptr<framework::AbstractCommand> GetModulesLoader() override {
        return CommandAfter(loadFrames);
    }
    std::vector<std::shared_ptr<framework::IModuleLoadingWaiter>> LoadingWaiters() override {
        return waiters;
    }
    std::shared_ptr<framework::AbstractCommand> ShowMainModule(std::string& error) override {
        ++mainModuleShown;
        if (!mainModuleShows) {
            error = "no main module";
            return nullptr;
        }
        // As the modules controller does, the show is under way when it is handed out.
        mainModuleShow = CommandAfter(1, mainModuleShowSucceeds);
        mainModuleShow->Execute();
        return mainModuleShow;
    }

    int preloadFrames = 1;
    bool mainModuleShows = true;
    bool mainModuleShowSucceeds = true;
    std::shared_ptr<framework::AbstractCommand> mainModuleShow;
    int loadFrames = 1;
    std::vector<std::shared_ptr<framework::IModuleLoadingWaiter>> waiters;
    int mainModuleShown = 0;
};

/// The loading screen, noting every target it is given.
class RecordingLoadingScreen : public framework::LoadingScreenController {
public:
    void ChangeProgress(float value) override {
        targets.push_back(value);
        LoadingScreenController::ChangeProgress(value);
    }
    std::vector<float> targets;
};

/// What the loading screen shows, a component of the screen's object as in a scene.
struct FakeView : engine::Behaviour, framework::ILoadingScreenView {
    void SetProgressBar(float value) override { bar = value; }
    void SetPercentText(const std::string& text) override { percent = text; }
    void SetPercentVisible(bool) override {}
    void ShowGameIcon() override {}
    void SetLogoVisible(bool visible) override { logo = visible; }
    void SetGameNameVisible(bool visible) override { gameName = visible; }
    float bar = 0.0f;
    std::string percent;
    /// Unset until the screen says.
    std::optional<bool> logo;
    std::optional<bool> gameName;
};

/// An application-wide container with the core and loading bindings, and a boot object with the loader.
struct Startup {
    explicit Startup(std::function<void(engine::DiContainer&)> bind) {
        framework::CoreInstaller().InstallBindings(*container);
        framework::CoreLoadingInstaller().InstallBindings(*container);
        container->Bind<framework::IStartScenes>().FromInstance(scenes);
        bind(*container);
        container->FinishInstall();

        engine::GameObject* boot = engine::GameObject::Create("Boot");
        camera = engine::GameObject::Create("BootCamera", &boot->GetTransform());
        engine::GameObject* screen = engine::GameObject::Create("LoadingScreen", &boot->GetTransform());
        screen->SetActive(false);
        loadingScreen = screen->AddComponent<RecordingLoadingScreen>();
        view = screen->AddComponent<FakeView>();
        loadingScreen->m_view = view;
        loader = AddLoader(*boot);
    }
    ~Startup() { container->Dispose(); }

    framework::CoreLoader* AddLoader(engine::GameObject& object) {
        auto* added = object.AddComponent<framework::CoreLoader>();
        added->SetUseHalvernLoadings(false);
        added->m_loadingScreenController = loadingScreen;
        added->m_camera = camera;
        container->Inject(static_cast<engine::IInjectable&>(*added));
        return added;
    }

    /// Steps until the boot camera is off (loading ended), at most the given frames.
    void RunUntilLoaded(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && camera->ActiveSelf(); ++i) {
            engine.Step();
        }
    }

    engine::Engine engine;
    std::shared_ptr<engine::DiContainer> container = engine::DiContainer::Create("ProjectContext");
    std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>();
    FakeView* view = nullptr;
    engine::GameObject* camera = nullptr;
    RecordingLoadingScreen* loadingScreen = nullptr;
    framework::CoreLoader* loader = nullptr;
};

} // namespace startup_doubles
