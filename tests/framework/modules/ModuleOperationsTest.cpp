/*
 * Drives module shows, hides and start-up loading frame by frame and checks what the overlay,
 * panels, scenes and signals see at each point. A test registers a module with AddConfig, chooses
 * where its objects come from (a template recipe or a named scene), asks the controller for an
 * operation, then steps the engine. The fakes hold a show back until the test releases it:
 * m_awaiter->Open() lets the overlay go, m_panels finishes panel loads and m_scenes finishes or
 * fails scene loads. m_panels->calls keeps the order of the panel requests, which most
 * expectations compare.
 */
#include "ModuleFixture.h"

#include "framework/modules/HideModuleSignal.h"
#include "framework/modules/ShowModuleSignal.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

namespace framework::testing {
namespace {

using Mode = LoadingModuleConfig::Mode;
constexpr const char* StartPanelId = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

class ModuleOperationsTest : public ModuleFixture {
protected:
    /// A template module of its own class, optionally with a UI part on a start panel.
    void UseTemplate(bool withUi) {
        // The recipe runs later, when the module is loaded, so withUi is captured by value; a
        // reference would outlive this call's parameter.
        m_templates->recipe = [withUi] {
            engine::GameObject* root = Root<TestModule>("Test");
            if (withUi) {
                root->AddComponent<TestUi>()->SetStartPanel(PanelAssetReference(StartPanelId));
            }
            return std::vector<engine::GameObject*>{root};
        };
    }
    // Gives null both when no module is held under this name and when the held one has another
    // class, so the tests read null as "not loaded".
    TestModule* Loaded() const {
        return dynamic_cast<TestModule*>(m_controller->Container().TryGetModule("TestModule"));
    }
};

TEST_F(ModuleOperationsTest, AShowStartsAtTheEndOfTheNextFrameAndShowsOnceTheOverlayMayGo) {
    AddConfig("TestModule", Mode::LoadOnStart);
    UseTemplate(false);
    std::vector<std::string> signalled;
    m_app->Resolve<engine::SignalBus>()->Subscribe<ShowModuleSignal>(
        [&signalled](const ShowModuleSignal& signal) { signalled.push_back(signal.ModuleName); });
    // The signal is sent inside TryShowModule itself: it is recorded before any frame has run,
    // while the panels have not been asked for anything yet.
    auto operation = m_controller->TryShowModule("TestModule");
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(signalled, std::vector<std::string>{"TestModule"});
    EXPECT_TRUE(m_panels->calls.empty());
    // The first frame only puts the loading overlay up. The module appears with the second one, so
    // the overlay is requested before the load.
    m_engine.Step();
    EXPECT_EQ(m_panels->calls, std::vector<std::string>{"show loading"});
    m_engine.Step();
    ASSERT_NE(Loaded(), nullptr);
    EXPECT_FALSE(Loaded()->IsShowed().Value());
    EXPECT_FALSE(operation->IsCompleted());

    // The module is loaded here, yet both it and the operation wait for the overlay. Recording
    // starts before Open(), because the completion arrives inside that call.
    std::vector<bool> results;
    operation->Completed.Add(Record(results));
    m_awaiter->Open();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Loaded()->IsShowed().Value());
    EXPECT_EQ(m_panels->calls, (std::vector<std::string>{"show loading", "hide loading"}));
    EXPECT_EQ(m_controller->Container().GetActiveModule(), Loaded());
}

TEST_F(ModuleOperationsTest, TwoShowsInOneFrameLoadTheModuleOnce) {
    AddConfig("TestModule", Mode::UnloadOnHide);
    UseTemplate(false);
    // Both requests are made before a frame runs, so the second finds the first still unfinished.
    // They share one load, but each returned operation has to complete.
    auto first = m_controller->TryShowModule("TestModule");
    auto second = m_controller->TryShowModule("TestModule");
    // The show cannot complete until the awaiter opens below; these frames only have to bring the
    // load to its end.
    StepUntilDone(second, 4);
    m_awaiter->Open();
    EXPECT_EQ(m_templates->instances, 1);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_EQ(m_controller->Container().ModuleContainersCount(), 1u);
}

TEST_F(ModuleOperationsTest, AModuleThatFailsToLoadTakesTheOverlayDownAndFailsTheShow) {
    engine::LogCapture log;
    // The reference names a key that cannot be loaded, so the load fails and the show must end
    // with false instead of waiting.
    AddConfig("TestModule", Mode::UnloadOnHide)
        ->SetModuleRef(ModuleAssetReference("Modules/Missing", m_database));
    auto operation = m_controller->TryShowModule("TestModule");
    std::vector<bool> results;
    operation->Completed.Add(Record(results));
    StepUntilDone(operation);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(m_panels->calls, (std::vector<std::string>{"show loading", "hide loading"}));
    // A failed show must not go on to wait for the overlay; a leftover entry here would mean it
    // had queued up all the same.
    EXPECT_TRUE(m_awaiter->waiting.empty());
}

TEST_F(ModuleOperationsTest, AModuleWhoseSceneFailsToLoadTakesTheOverlayDownAndNamesModuleAndScene) {
    engine::LogCapture log;
    // The module is to come from a scene this time. The fake scene loader keeps the request
    // pending until the test settles it with Fail or Finish.
    AddConfig("TestModule", Mode::UnloadOnHide, {"Missing"});
    auto operation = m_controller->TryShowModule("TestModule");
    std::vector<bool> results;
    operation->Completed.Add(Record(results));
    // One frame for the overlay and one to start the scene load; only then is there a pending
    // request that can be failed.
    m_engine.Step();
    m_engine.Step();
    ASSERT_EQ(m_scenes->pending.count("Missing"), 1u);
    m_scenes->Fail("Missing");
    StepUntilDone(operation);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(m_panels->calls, (std::vector<std::string>{"show loading", "hide loading"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Missing'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'TestModule' did not load"));
}

TEST_F(ModuleOperationsTest, UnknownModulesGiveNoOperationAndNoThrow) {
    engine::LogCapture log;
    // An unknown name is answered with a null operation and an error in the log, so callers have
    // to check the result before using it.
    EXPECT_EQ(m_controller->TryShowModule("Nothing"), nullptr);
    EXPECT_EQ(m_controller->HideModule("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Module 'Nothing' not found"));
}

TEST_F(ModuleOperationsTest, TheDependentUiRoadAndASecondShowWithoutUnloading) {
    AddConfig("TestModule", Mode::LoadOnStart);
    UseTemplate(true);
    // The second round starts with the module already loaded, because hiding a LoadOnStart module
    // keeps it. The start panel is nevertheless loaded again, so both rounds expect the same
    // calls.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Without clearing, the second round's exact comparison would also see the calls of the
        // first.
        m_panels->calls.clear();
        auto operation = m_controller->TryShowModule("TestModule");
        std::vector<bool> results;
        operation->Completed.Add(Record(results));
        for (int frame = 0; frame < 3; ++frame) {
            m_engine.Step();
        }
        ASSERT_NE(Loaded(), nullptr);
        EXPECT_TRUE(Loaded()->Dependent());
        // The module's load ends when its start panel has loaded.
        EXPECT_EQ(m_panels->calls,
                  (std::vector<std::string>{"show loading", std::string("load ") + StartPanelId}));
        // The show turns to the overlay only after the module's load is over, and that still hangs
        // on the start panel. FinishLoads therefore has to come before Open().
        EXPECT_TRUE(m_awaiter->waiting.empty());
        m_panels->FinishLoads(true);
        m_awaiter->Open();
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_TRUE(Loaded()->IsShowed().Value());
        EXPECT_EQ(m_panels->calls.back(), std::string("show ") + StartPanelId);

        auto hide = m_controller->HideModule("TestModule");
        StepUntilDone(hide);
        EXPECT_TRUE(hide->IsCompleted());
        EXPECT_FALSE(Loaded()->IsShowed().Value());
        EXPECT_EQ(m_panels->calls.back(), std::string("hide ") + StartPanelId);
    }
    // Two shows and two hides used a single template instance.
    EXPECT_EQ(m_templates->instances, 1);
}

TEST_F(ModuleOperationsTest, HidingAnUnloadOnHideTemplateModuleUnloadsItButNoSceneItNeverLoaded) {
    auto config = AddConfig("TestModule", Mode::UnloadOnHide);
    // The config lists a scene although the objects come from the template. Unloading must go by
    // what was really loaded, so "Game" may not turn up among the unloaded scenes.
    config->Scenes().push_back({SceneLoadMode::Additive, "Game"});
    UseTemplate(false);
    auto show = m_controller->TryShowModule("TestModule");
    StepUntilDone(show, 3);
    m_awaiter->Open();
    ASSERT_TRUE(Loaded()->IsShowed().Value());

    auto hide = m_controller->HideModule("TestModule");
    std::vector<bool> results;
    hide->Completed.Add(Record(results));
    StepUntilDone(hide);
    // One further frame is run so that the check also covers an unload that ends after the hide
    // has completed.
    m_engine.Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Loaded(), nullptr);
    EXPECT_TRUE(m_scenes->unloaded.empty());
}

TEST_F(ModuleOperationsTest, AndShowPanelHidesOnceThePanelHasLoadedAndSucceedsOnceAfterwards) {
    AddConfig("TestModule", Mode::LoadOnStart);
    UseTemplate(false);
    auto show = m_controller->TryShowModule("TestModule");
    StepUntilDone(show, 3);
    m_awaiter->Open();
    // Marks the panel as not loaded, which makes the hide wait for it; the fake hands its callback
    // over in panelLoaded.
    m_panels->unloadedPanels = {StartPanelId};

    auto hide = m_controller->HideModule("TestModule");
    hide->AndShowPanel(StartPanelId, nullptr, nullptr, nullptr, false);
    std::vector<bool> results;
    hide->Completed.Add(Record(results));
    // Frames alone must not finish the hide: the module stays visible until the next panel is
    // ready, so there is no gap between the two.
    for (int frame = 0; frame < 3; ++frame) {
        m_engine.Step();
    }
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Loaded()->IsShowed().Value());
    ASSERT_TRUE(m_panels->panelLoaded);
    m_panels->panelLoaded();
    // The list holds exactly one true, so the completion was raised once and inside the panel
    // callback.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(Loaded()->IsShowed().Value());
    // The finished hide no longer listens to the overlay.
    EXPECT_TRUE(m_awaiter->visualShown.Empty());
}

TEST_F(ModuleOperationsTest, AndShowModuleShowsTheNextModuleBeforeHidingAndTheOverlayVisualHidesEarly) {
    AddConfig("TestModule", Mode::LoadOnStart);
    AddConfig("OtherModule", Mode::LoadOnStart, {"Other"});
    // The scene's recipe supplies the root object that carries OtherModule once the scene load is
    // finished.
    m_scenes->recipes["Other"] = [] { return std::vector<engine::GameObject*>{Root<OtherModule>("Other")}; };
    UseTemplate(false);
    auto show = m_controller->TryShowModule("TestModule");
    StepUntilDone(show, 3);
    m_awaiter->Open();

    std::vector<bool> chained;
    // The next module is chained from inside the signal handler. That works because HideModule
    // sends the signal before it returns, ahead of the hide's first frame.
    m_app->Resolve<engine::SignalBus>()->Subscribe<HideModuleSignal>(
        [&chained](const HideModuleSignal& signal) {
            chained.push_back(signal.Operation->AndShowModule("OtherModule", nullptr));
        });
    auto hide = m_controller->HideModule("TestModule");
    EXPECT_EQ(chained, std::vector<bool>{true});
    // An unknown name is refused with false and leaves the earlier chain alone: OtherModule is
    // still shown at the end.
    EXPECT_FALSE(hide->AndShowModule("Nothing", nullptr));
    m_engine.Step();
    m_engine.Step();
    EXPECT_EQ(m_panels->calls.back(), "show loading");
    EXPECT_TRUE(Loaded()->IsShowed().Value());
    // Reports that the overlay now covers the screen. The old module hides at this moment,
    // although the scene "Other" is still loading; the hide completes only after Finish and
    // Open().
    m_awaiter->visualShown();
    EXPECT_FALSE(Loaded()->IsShowed().Value());
    m_scenes->Finish("Other");
    m_awaiter->Open();
    EXPECT_TRUE(hide->IsCompleted());
    EXPECT_TRUE(m_controller->Container().TryGetModule("OtherModule")->IsShowed().Value());
}

TEST_F(ModuleOperationsTest, StartUpLoadingGoesOnPastAnUnreadableModelAndKeepsItsText) {
    // A lone brace is not valid JSON, so the stored model cannot be read. Loading has to succeed
    // regardless, keep the text under the ".unreadable" key and write the game data.
    m_store->SetString(UserKey, "{");
    AddConfig("TestModule", Mode::LoadOnStart);
    UseTemplate(false);
    auto loader = m_controller->GetModulesLoader(true);
    std::vector<bool> results;
    loader->Completed.Add(Record(results));
    loader->Execute();
    StepUntilDone(loader);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_NE(Loaded(), nullptr);
    EXPECT_EQ(m_store->GetString(std::string(UserKey) + ".unreadable"), "{");
    EXPECT_TRUE(m_store->HasKey(GameDataKey));
}

TEST_F(ModuleOperationsTest, TheStartUpSideLoadsOnStartModulesListsTheirWaitersAndShowsTheMainModule) {
    AddConfig("TestModule", Mode::LoadOnStart);
    UseTemplate(false);
    auto startup = m_app->Resolve<IModulesStartup>();
    auto preload = startup->CreatePreloadCommand();
    // The preload completes within Execute, so no frame is needed before the modules loader is
    // fetched.
    preload->Execute();
    EXPECT_TRUE(preload->IsCompleted());
    auto loader = startup->GetModulesLoader();
    loader->Execute();
    StepUntilDone(loader);
    ASSERT_NE(Loaded(), nullptr);
    const auto waiters = startup->LoadingWaiters();
    ASSERT_EQ(waiters.size(), 1u);
    // Compares addresses of the same interface type; the cast matters because the interface part
    // of an object may lie at another address than the object itself.
    EXPECT_EQ(waiters[0].get(), static_cast<IModuleLoadingWaiter*>(Loaded())) << "the loaded module itself";
    std::string error;
    ASSERT_NE(startup->ShowMainModule(error), nullptr) << error;
    m_engine.Step();
    m_awaiter->Open();
    EXPECT_TRUE(Loaded()->IsShowed().Value());
}

} // namespace
} // namespace framework::testing
