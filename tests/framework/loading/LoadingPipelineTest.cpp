/*
 * Tests start-up loading from the waiting gates to the game scene, using a Startup harness with
 * fake scenes, modules and view. Each test binds its gates or sub-loaders in the callback given to
 * Startup, adjusts the fakes, runs frames, and then reads the progress targets, journal, log or
 * active objects. The camera going inactive serves as the sign that loading is over. Further tests
 * cover a second loader, the splash, the ways start-up can fail with the outcome they record, and
 * the loading screen's own percent and view handling.
 */
#include "StartupDoubles.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"
#include "framework/loading/SplashScreenController.h"
#include "framework/loading/StartupOutcome.h"
#include "framework/loading/WaitersController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace startup_doubles;

/// True when the values hold the expected ones in this order (others may come between).
bool HoldsInOrder(const std::vector<float>& values, const std::vector<float>& expected) {
    // Searches onward from the last match, so {0.05, 0.615, 0.7, 0.825} holds {0.615, 0.825} but
    // {0.825, 0.615} does not. The tolerance of 1e-4 absorbs float rounding.
    auto at = values.begin();
    for (const float wanted : expected) {
        at = std::find_if(at, values.end(), [wanted](float v) { return std::fabs(v - wanted) < 1e-4f; });
        if (at == values.end()) {
            return false;
        }
        // Steps past the match, so a value expected twice must also occur twice.
        ++at;
    }
    return true;
}

TEST(WaitersControllerTest, GatesRunByOrderEachInALaterFrameAndTheSequenceIsKept) {
    // Declared before the Startup so that it outlives the gates, which keep a pointer to it.
    std::vector<std::pair<int, std::int64_t>> journal;
    engine::LogCapture log;
    Startup startup([&journal](engine::DiContainer& container) {
        // Bound out of order on purpose: the journal can only read -100, -90, -30 if the
        // controller sorts by Order().
        for (const int order : {-30, -100, -90}) {
            container.Bind<framework::IWaiter>().FromInstance(std::make_shared<TestGate>(order, &journal));
        }
    });
    // The gates were built by the test and bound as instances, so the dependencies of their
    // AbstractWaiter base are injected by hand before they run.
    for (auto& gate : startup.container->ResolveAll<framework::IWaiter>()) {
        startup.container->Inject(static_cast<framework::AbstractWaiter&>(*gate));
    }
    auto controller = startup.container->Resolve<framework::IWaitersController>();
    auto gates = controller->GetWaitersLoader();
    startup.engine.Step();
    gates->Execute();
    startup.engine.Run(5);

    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].first, -100);
    EXPECT_EQ(journal[1].first, -90);
    EXPECT_EQ(journal[2].first, -30);
    // Strictly smaller, not equal: two gates that ran in the same frame would fail here.
    EXPECT_LT(journal[0].second, journal[1].second);
    EXPECT_LT(journal[1].second, journal[2].second);
    EXPECT_TRUE(gates->IsCompleted());

    // A second request must return the same sequence object rather than build a new one and run
    // the gates again.
    EXPECT_EQ(controller->GetWaitersLoader(), gates);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Return existing waiter"));
}

TEST(CoreLoaderTest, WithoutGatesTheTargetGoesFromTheStartStraightToTheGatesEnd) {
    Startup startup([](engine::DiContainer&) {});
    startup.RunUntilLoaded();
    const auto& targets = startup.loadingScreen->targets;
    ASSERT_GE(targets.size(), 2u);
    // The first target is the start value 0.05 and the next is already 0.3, the gates' end, with
    // nothing in between because no gate is bound.
    EXPECT_FLOAT_EQ(targets[0], 0.05f);
    EXPECT_FLOAT_EQ(targets[1], 0.3f);
}

TEST(CoreLoaderTest, TheModulesSubLoaderAloneMovesTheTargetByItsSteps) {
    auto modules = std::make_shared<FakeModules>();
    Startup startup([&modules](engine::DiContainer& container) {
        container.Bind<framework::IModulesStartup>().FromInstance(modules);
        container.Bind<framework::IAppSubLoader>().To<framework::ModulesAppSubLoader>().AsCached();
    });
    startup.RunUntilLoaded();
    // Measured from the 0.3 at which the gates end, these are 45, 75, 95 and 100 percent of the
    // remaining 0.7; for example 0.3 + 0.7 * 0.45 = 0.615.
    EXPECT_TRUE(HoldsInOrder(startup.loadingScreen->targets, {0.615f, 0.825f, 0.965f, 1.0f}));
}

TEST(CoreLoaderTest, StartUpEndsInTheGameSceneWithTheMainModuleShown) {
    auto modules = std::make_shared<FakeModules>();
    auto holding = std::make_shared<HoldingModule>();
    // The module holds loading back until frame 40, which the frame count below confirms: start-up
    // must not finish without it.
    holding->until = 40;
    modules->waiters.push_back(holding);
    std::vector<std::pair<int, std::int64_t>> journal;
    Startup startup([&](engine::DiContainer& container) {
        container.Bind<framework::IModulesStartup>().FromInstance(modules);
        container.Bind<framework::IAppSubLoader>().To<framework::ModulesAppSubLoader>().AsCached();
        container.Bind<framework::IWaiter>().FromInstance(std::make_shared<TestGate>(-100, &journal, 3));
    });
    for (auto& gate : startup.container->ResolveAll<framework::IWaiter>()) {
        startup.container->Inject(static_cast<framework::AbstractWaiter&>(*gate));
    }
    startup.loadingScreen->m_usePercents = true;
    startup.loader->SetUseHalvernLoadings(true);
    startup.RunUntilLoaded();

    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(modules->mainModuleShown, 1);
    EXPECT_GE(startup.engine.GetTime().FrameCount(), 40);
    // Only scene 1, the game scene, may have been loaded.
    EXPECT_EQ(startup.scenes->loaded, std::set<int>{1});
    EXPECT_FALSE(startup.camera->ActiveSelf());
    EXPECT_FALSE(startup.loadingScreen->GetGameObject().ActiveSelf());
    EXPECT_EQ(startup.view->percent, "100%");
    EXPECT_EQ(framework::CoreLoader::s_instance.Get(), startup.loader);
}

TEST(CoreLoaderTest, ASecondLoaderDestroysItsOwnObject) {
    Startup startup([](engine::DiContainer&) {});
    // Gives the first loader a frame to become the instance before the copy appears.
    startup.engine.Step();
    engine::GameObject* copy = engine::GameObject::Create("Boot (copy)");
    startup.AddLoader(*copy);
    // Watched through a handle, because a raw pointer could not be tested once the object is
    // destroyed.
    const engine::Handle<engine::GameObject> copyHandle(copy);
    startup.engine.Step();
    startup.engine.Step();
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(framework::CoreLoader::s_instance.Get(), startup.loader);
}

/// A splash whose "show" plays half a second and goes back to "default".
engine::Animator* AddSplashAnimator(engine::GameObject& object) {
    std::string error;
    // Both transitions have zero duration, so there is no blending. The way back has exitTime 1,
    // the end of the clip, which puts the return to "default" 0.5 seconds after "show".
    auto graph = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "show"}],
      "clips": [{"name": "splash", "length": 0.5}],
      "layers": [{"states": [
        {"name": "default", "transitions": [{"to": "showing", "duration": 0, "conditions": [{"parameter": "show"}]}]},
        {"name": "showing", "clip": "splash", "transitions": [{"to": "default", "duration": 0, "exitTime": 1}]}]}]
    })"),
                                                      error);
    EXPECT_TRUE(graph) << error;
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(std::make_shared<engine::AnimatorController>(*graph));
    return animator;
}

TEST(CoreLoaderTest, ThePublishersLoadingsDecideTheSplashTheLogoAndNameAndWhoHidesTheScreen) {
    for (const bool useHalvernLoadings : {true, false}) {
        SCOPED_TRACE(useHalvernLoadings ? "with the publisher's loadings" : "without them");
        Startup startup([](engine::DiContainer&) {});
        engine::GameObject* splashObject =
            engine::GameObject::Create("Splash", &startup.loader->GetTransform());
        // The splash starts inactive, so any frame in which it shows is the loader's doing.
        splashObject->SetActive(false);
        auto* splash = splashObject->AddComponent<framework::SplashScreenController>();
        splash->m_screenTime = 0.5f;
        splash->m_animator = AddSplashAnimator(*splashObject);
        startup.loader->m_splashScreenController = splash;
        startup.loader->SetUseHalvernLoadings(useHalvernLoadings);

        int splashFrames = 0;
        // Counts the frames with the splash up until the camera goes inactive. The limit of 2000
        // ends a loading that hangs, and the assertion after the loop reports it.
        for (int i = 0; i < 2000 && startup.camera->ActiveSelf(); ++i) {
            startup.engine.Step();
            splashFrames += splash->IsShow() ? 1 : 0;
        }
        ASSERT_FALSE(startup.camera->ActiveSelf()) << "the loading ended";
        // Compares two flags: at least one splash frame with the publisher's loadings, none at all
        // without them.
        EXPECT_EQ(splashFrames > 0, useHalvernLoadings);
        EXPECT_FALSE(splashObject->ActiveSelf());
        EXPECT_EQ(startup.view->logo, useHalvernLoadings);
        EXPECT_EQ(startup.view->gameName, useHalvernLoadings);
        // Without them the loader leaves the loading screen to whoever covers it next.
        EXPECT_EQ(startup.loadingScreen->GetGameObject().ActiveSelf(), !useHalvernLoadings);
    }
}

/// A way start-up can go wrong, and the step its error names.
struct Mishap {
    const char* name;
    // Runs while the Startup is being constructed and fills its container; arrange comes later, on
    // the finished Startup but before its first frames.
    std::function<void(engine::DiContainer&)> bind;
    std::function<void(Startup&)> arrange;
    const char* loggedStep;
};

/// A sub-loader whose command never ends.
struct StuckSubLoader : framework::IAppSubLoader {
    engine::ReactiveProperty<float>& LoadingProgress() override { return progress; }
    std::shared_ptr<framework::AbstractCommand> GetLoader() override { return CommandAfter(-1); }
    engine::ReactiveProperty<float> progress{0.0f};
};

TEST(CoreLoaderTest, NoMishapLeavesTheLoadingScreenUp) {
    // The first two mishaps change the fake scenes and need no bindings. The stuck sub-loader can
    // end only by time-out, so its step limit is cut to 0.5 s, the figure its expected message
    // quotes.
    const std::vector<Mishap> mishaps{
        {"one-scene build", [](engine::DiContainer&) {}, [](Startup& s) { s.scenes->buildCount = 1; },
         "the build has no game scene"},
        {"game scene fails", [](engine::DiContainer&) {}, [](Startup& s) { s.scenes->loadSucceeds = false; },
         "did not load"},
        {"stuck sub-loader",
         [](engine::DiContainer& container) {
             container.Bind<framework::IAppSubLoader>().FromInstance(std::make_shared<StuckSubLoader>());
         },
         [](Startup& s) { s.loader->m_stepTimeout = 0.5f; },
         "CoreLoader: LoadApp: app sub-loaders did not end within 0.5 s"},
    };
    for (const Mishap& mishap : mishaps) {
        // Created anew for each mishap and ahead of its Startup, so an error from an earlier round
        // cannot satisfy the check.
        engine::LogCapture log;
        Startup startup(mishap.bind);
        mishap.arrange(startup);
        // Needed for the check below: without the publisher's loadings the loader leaves the
        // screen up even after a good start.
        startup.loader->SetUseHalvernLoadings(true);
        startup.RunUntilLoaded(600);
        EXPECT_FALSE(startup.loadingScreen->GetGameObject().ActiveSelf()) << mishap.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, mishap.loggedStep)) << mishap.name;
    }
}

TEST(CoreLoaderTest, TheStartupOutcomeSaysWhetherTheRoadEndedWithTheMainModuleOrInAnError) {
    struct Case {
        const char* name;
        std::function<void(Startup&, FakeModules&)> arrange;
        framework::StartupOutcome::State state;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"main module shown", [](Startup&, FakeModules&) {}, framework::StartupOutcome::State::Succeeded, ""},
        {"no main module", [](Startup&, FakeModules& m) { m.mainModuleShows = false; },
         framework::StartupOutcome::State::Failed, "no main module"},
        {"main module show fails", [](Startup&, FakeModules& m) { m.mainModuleShowSucceeds = false; },
         framework::StartupOutcome::State::Failed, "show failed"},
        {"game scene fails", [](Startup& s, FakeModules&) { s.scenes->loadSucceeds = false; },
         framework::StartupOutcome::State::Failed, "did not load"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The test keeps its own reference to the fake modules, so a case can still alter them
        // after they have been bound.
        auto modules = std::make_shared<FakeModules>();
        Startup startup([&modules](engine::DiContainer& container) {
            container.Bind<framework::IModulesStartup>().FromInstance(modules);
            container.Bind<framework::IAppSubLoader>().To<framework::ModulesAppSubLoader>().AsCached();
        });
        // The outcome is still open while the road runs.
        EXPECT_EQ(startup.container->Resolve<framework::StartupOutcome>()->GetState(),
                  framework::StartupOutcome::State::Running);
        // Must come before the first frame, or the loader might already have passed the step the
        // case spoils.
        c.arrange(startup, *modules);
        startup.RunUntilLoaded(600);
        // A few frames beyond the end of loading leave room for an outcome that is recorded late.
        startup.engine.Run(3);
        const auto outcome = startup.container->Resolve<framework::StartupOutcome>();
        EXPECT_EQ(outcome->GetState(), c.state) << c.name;
        EXPECT_NE(outcome->Reason().find(c.reason), std::string::npos) << c.name << ": " << outcome->Reason();
        // A failure has to appear in the error log as well as in the outcome, with the same
        // reason.
        if (c.state == framework::StartupOutcome::State::Failed) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason)) << c.name;
        }
    }
}

TEST(LoadingScreenControllerTest, ThePercentIsTruncatedAndNeverAboveAHundred) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("LoadingScreen");
    auto* view = object->AddComponent<FakeView>();
    auto* screen = object->AddComponent<framework::LoadingScreenController>();
    screen->m_view = view;
    screen->Initialize(true);
    EXPECT_EQ(view->logo, true);
    // 0.999 is 99.9 percent: rounding would show "100%" too early, while truncating gives "99%".
    screen->ChangeProgress(0.999f);
    screen->ChangeProgress(0.999f);
    engine.Step();
    EXPECT_EQ(view->percent, "99%");
    for (int i = 0; i < 5; ++i) {
        // Each pass asks for half more than the value reached so far, so the five passes overshoot
        // 1 and the cap has to hold.
        screen->ChangeProgress(screen->PercentValue() + 0.5f);
        engine.Run(60);
    }
    EXPECT_EQ(view->percent, "100%");
    EXPECT_LE(screen->Progress(), 1.0f);
}

TEST(LoadingScreenControllerTest, AViewReferenceToAnotherComponentIsLoggedOnceAndShowsNothing) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("LoadingScreen");
    auto* screen = object->AddComponent<framework::LoadingScreenController>();
    // The screen refers to itself: a live component, but not a view, so the reference is set and
    // still unusable.
    screen->m_view = screen;
    screen->Initialize(true);
    engine.Run(3);
    screen->EndProgress();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "m_view is not a loading screen view"));
    // Initialize, three frames and EndProgress all run with the wrong reference, yet only one
    // error may be logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

} // namespace
