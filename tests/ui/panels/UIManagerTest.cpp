/*
 * Checks the life of panels under the UI manager: loading, showing, updating, hiding, changing and
 * unloading them, with the layers they share. ShowPanel and HidePanel queue commands that make
 * progress as frames run, so the tests alternate calls with Frames and look at the state in
 * between. ProbePanel counts what happens to its instances in static and per-instance fields,
 * while the fixture records show and hide events and the start signal. Engine handles tell whether
 * an object has been destroyed.
 */
#include "engine/log/Log.h"
#include "tests/support/ui/ProbePanel.h"
#include "ui/manager/UIPanels.h"
#include "ui/panels/PanelLayer.h"
#include "ui/panels/PanelSignals.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

constexpr const char* kPlain = "0123456789abcdef0123456789abcdef";
// Its template gets a clip of 0.2 seconds, which leaves frames in which the panel is still showing
// or hiding.
constexpr const char* kAnimated = "fedcba9876543210fedcba9876543210";
constexpr const char* kSameLayer = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
// No template is added under this id, so loading it fails.
constexpr const char* kMissing = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
// Has a template, but one with an empty component list, so the load succeeds and the search for
// the panel fails.
constexpr const char* kNoPanel = "cccccccccccccccccccccccccccccccc";

class UIManagerTest : public PanelFixture {
protected:
    UIManagerTest() {
        // The probe counters are static and outlive a test, so they are reset before anything is
        // created; otherwise earlier tests would add to the counts.
        ResetProbes();
        AddTemplate(kPlain, PanelRoot("ProbePanel"));
        AddTemplate(kAnimated, PanelRoot("ProbePanel", {{"m_showDelays", {0.0}}, {"m_clipSeconds", 0.2}}));
        AddTemplate(kSameLayer, PanelRoot("ProbePanel"));
        AddTemplate(kNoPanel, {{"name", "NoPanel"}, {"components", nlohmann::json::array()}});
        Install();
        // Listeners are added after Install and before any show, so the lists hold the events of
        // the whole test in order.
        m_manager->EventPanelShow.Add([this](const std::string& id) { shown.push_back(id); });
        m_manager->EventPanelHide.Add([this](const std::string& id) { hidden.push_back(id); });
        m_signalBus->Subscribe<StartShowPanelSignal>([this](const StartShowPanelSignal&) { ++startShows; });
    }

    // Gives null when the id has no registered panel, so tests check the result first where the
    // panel may be gone.
    ProbePanel* Probe(const char* id) const { return m_manager->TryGetPanel<ProbePanel>(id); }

    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    int startShows = 0;
};

TEST_F(UIManagerTest, TwoShowsInOneFrameGiveOneCommandOneInstanceWithTheLatestDataAndRunEveryAction) {
    std::vector<int> actions;
    auto first = m_manager->ShowPanel(kPlain, std::make_shared<ProbeData>("first"), nullptr,
                                      [&] { actions.push_back(1); });
    auto second = m_manager->ShowPanel(
        kPlain, std::make_shared<ProbeData>("latest"), nullptr, [&] { actions.push_back(2); }, true);
    // The second call joins the waiting command: its data replaces "first", while its action is
    // added behind the earlier one. Hence one instance, one event and the actions 1, 2.
    EXPECT_EQ(first, second);
    EXPECT_EQ(ProbePanel::s_created, 0) << "the command starts on the next frame";
    Frames(4);
    EXPECT_EQ(ProbePanel::s_created, 1);
    EXPECT_EQ(shown, std::vector<std::string>{kPlain});
    EXPECT_EQ(actions, (std::vector<int>{1, 2}));
    EXPECT_EQ(startShows, 1);
    EXPECT_TRUE(m_manager->IsShow(kPlain));
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());
    ASSERT_NE(Probe(kPlain)->Data(), nullptr);
    EXPECT_EQ(Probe(kPlain)->Data()->text, "latest");
}

TEST_F(UIManagerTest, AShowWhileThePanelStillAnimatesInUpdatesItsDataAndRunsItsActionOnceShown) {
    auto command = m_manager->ShowPanel(kAnimated, std::make_shared<ProbeData>("first"));
    Frames(2);
    auto* panel = dynamic_cast<ProbePanel*>(command->Panel());
    ASSERT_NE(panel, nullptr);
    // The later checks depend on this state: two frames are enough to create the instance but not
    // to play its 0.2 second clip.
    ASSERT_EQ(panel->State(), PanelState::Showing);
    bool action = false;
    EXPECT_EQ(m_manager->ShowPanel(kAnimated, std::make_shared<ProbeData>("latest"), nullptr,
                                   [&] { action = true; }),
              command);
    // No frame has run since the second call, so the data reaches the animating panel at once,
    // while the action waits for the end of the show.
    EXPECT_EQ(panel->Data()->text, "latest");
    EXPECT_FALSE(action);
    Frames(20);
    EXPECT_TRUE(m_manager->IsShow(kAnimated));
    EXPECT_TRUE(action);
    EXPECT_EQ(panel->showCalls, 1);
    EXPECT_EQ(ProbePanel::s_created, 1);
}

TEST_F(UIManagerTest, ShowOfAShownPanelIsAnUpdateOnTheNextFrame) {
    m_manager->ShowPanel(kPlain);
    Frames(4);
    bool action = false;
    auto data = std::make_shared<ProbeData>("second");
    auto command = m_manager->ShowPanel(kPlain, data, nullptr, [&] { action = true; });
    EXPECT_NE(std::dynamic_pointer_cast<UpdatePanelCommand>(command), nullptr);
    // The update is a command of its own and does nothing until the next frame.
    EXPECT_EQ(Probe(kPlain)->updateCalls, 0);
    Frames(1);
    EXPECT_EQ(Probe(kPlain)->updateCalls, 1);
    EXPECT_EQ(Probe(kPlain)->Data(), data);
    // An update is not a second show: it raises neither the show event nor the start signal, and
    // the action passed with it has not run either.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(action);
    EXPECT_EQ(startShows, 1);
}

TEST_F(UIManagerTest, HideWhileTheTemplateLoadsCancelsTheShowWithoutTrace) {
    auto show = m_manager->ShowPanel(kPlain);
    int failures = 0;
    show->Completed.Add([&](framework::ICommand&, bool success) { failures += success ? 0 : 1; });
    // Called before any frame has run, so the show is cancelled before it could create an
    // instance. Its Completed event still fires once, with success false, and neither the show nor
    // the hide event is raised.
    m_manager->HidePanel(kPlain);
    Frames(4);
    EXPECT_TRUE(show->Canceled());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ProbePanel::s_created, 0);
    EXPECT_EQ(m_manager->TryGetPanel(kPlain), nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(hidden.empty());
}

TEST_F(UIManagerTest, ACancelledShowUndoesItsSubscriptionsDestroysItsInstanceAndCompletesOnce) {
    // The subjects stand outside the panel, so HasObservers shows whether the panel's
    // subscriptions are still in place after it is gone.
    engine::Subject<int> inactive;
    engine::Subject<int> shownSource;
    ProbePanel::s_inactiveSource = &inactive;
    ProbePanel::s_showSource = &shownSource;
    auto show = m_manager->ShowPanel(kAnimated);
    int completions = 0;
    show->Completed.Add([&](framework::ICommand&, bool) { ++completions; });
    Frames(3);
    ASSERT_NE(show->Panel(), nullptr) << "the instance plays its show animation";
    // The handle turns false when the panel is destroyed, which a raw pointer could not show.
    const engine::Handle<UIPanel> instance(show->Panel());
    EXPECT_TRUE(inactive.HasObservers());
    // Hiding in the middle of the show animation cancels that show. The instance is de-initialised
    // once and destroyed, and its subscriptions go with it.
    m_manager->HidePanel(kAnimated);
    Frames(2);
    EXPECT_FALSE(instance);
    EXPECT_FALSE(inactive.HasObservers());
    EXPECT_FALSE(shownSource.HasObservers());
    EXPECT_EQ(ProbePanel::s_deInitialized, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(m_manager->FindLayer(1), nullptr) << "a cancelled show leaves its layer";
}

TEST_F(UIManagerTest, HideTwicePlaysOneHideAndRemovesThePanel) {
    m_manager->ShowPanel(kPlain);
    Frames(4);
    const engine::Handle<ProbePanel> panel(Probe(kPlain));
    m_manager->HidePanel(kPlain);
    // A second hide in the same frame must not start another command, so one event and one
    // de-initialisation are expected.
    m_manager->HidePanel(kPlain);
    Frames(4);
    EXPECT_FALSE(panel);
    EXPECT_EQ(hidden, std::vector<std::string>{kPlain});
    EXPECT_EQ(ProbePanel::s_deInitialized, 1);
    EXPECT_EQ(m_manager->TryGetPanel(kPlain), nullptr);
}

TEST_F(UIManagerTest, AStartHideListenerThatCancelsKeepsThePanelUpUntilAFreshHide) {
    bool cancel = true;
    m_signalBus->Subscribe<StartHidePanelSignal>([&](const StartHidePanelSignal& signal) {
        if (cancel) {
            // Cancelling from inside the start signal stops the hide before the panel hears of it,
            // so hideCalls stays at 0 and the panel still counts as shown.
            signal.Command->Cancel();
        }
    });
    m_manager->ShowPanel(kPlain);
    Frames(4);
    m_manager->HidePanel(kPlain);
    Frames(4);
    ASSERT_NE(Probe(kPlain), nullptr);
    EXPECT_EQ(Probe(kPlain)->hideCalls, 0);
    EXPECT_TRUE(m_manager->IsShow(kPlain));
    // The listener captures this flag by reference, so the next hide passes without unsubscribing
    // it.
    cancel = false;
    m_manager->HidePanel(kPlain);
    Frames(4);
    EXPECT_EQ(m_manager->TryGetPanel(kPlain), nullptr);
    EXPECT_EQ(hidden.size(), 1u);
}

TEST_F(UIManagerTest, IsShowHoldsOnlyBetweenTheShowAndHideAnimations) {
    m_manager->ShowPanel(kAnimated);
    std::vector<bool> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        // The entry at index n is the state after n + 1 frames. The hide is requested after entry
        // 20 is stored, so entry 20 still belongs to the shown panel and entry 22 was taken two
        // frames into the hide.
        seen.push_back(m_manager->IsShow(kAnimated));
        if (frame == 20) {
            EXPECT_TRUE(m_manager->IsShow(kAnimated));
            m_manager->HidePanel(kAnimated);
        }
    }
    EXPECT_FALSE(seen[3]) << "still playing its 0.2 s show";
    EXPECT_TRUE(seen[20]);
    EXPECT_FALSE(seen[22]) << "hiding";
}

TEST_F(UIManagerTest, PanelsOfOneOrderShareALayerThatGoesWithTheLastOne) {
    m_manager->ShowPanel(kPlain);
    m_manager->ShowPanel(kSameLayer);
    Frames(4);
    PanelLayer* layer = m_manager->FindLayer(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(Probe(kPlain)->GetTransform().Parent(), Probe(kSameLayer)->GetTransform().Parent());
    EXPECT_EQ(Probe(kPlain)->Canvas(), layer->Canvas());
    // Watches the layer itself, so the test can tell a layer that was kept from one that was
    // destroyed and made again.
    const engine::Handle<PanelLayer> kept(layer);
    // One panel of the two remains, so the layer must stay; it goes when the second one is
    // unloaded.
    m_manager->UnloadPanel(kPlain);
    Frames(2);
    EXPECT_TRUE(kept);
    m_manager->UnloadPanel(kSameLayer);
    Frames(2);
    EXPECT_FALSE(kept);
    EXPECT_EQ(m_manager->FindLayer(1), nullptr);
    EXPECT_TRUE(hidden.empty()) << "an unload plays no hide and raises no event";
}

TEST_F(UIManagerTest, AFailedLoadLeavesNoTraceAndALaterShowTriesAgain) {
    auto show = m_manager->ShowPanel(kMissing);
    bool failed = false;
    show->Completed.Add([&](framework::ICommand&, bool success) { failed = !success; });
    Frames(4);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());
    EXPECT_EQ(m_manager->FindLayer(1), nullptr);
    // A new command is expected here; getting the failed one back would mean that the id could
    // never be loaded again.
    EXPECT_NE(m_manager->ShowPanel(kMissing), show);
}

TEST_F(UIManagerTest, ATemplateWithoutItsPanelComponentFailsNamingItsAddressAndFile) {
    engine::LogCapture log;
    bool failed = false;
    // The listener can be added after ShowPanel returns because the command does not start before
    // the next frame.
    m_manager->ShowPanel(kNoPanel)->Completed.Add([&failed](framework::ICommand&, bool ok) { failed = !ok; });
    Frames(3);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::string("Panels/") + kNoPanel + " from ui/" + kNoPanel + ".json"));
    EXPECT_FALSE(m_manager->IsShow(kNoPanel));
}

TEST_F(UIManagerTest, AShowDuringTheHideOfTheSameIdKeepsTheNewInstanceRegistered) {
    m_manager->ShowPanel(kAnimated);
    // Thirty frames give the 0.2 second show time to finish, so the hide below starts from a fully
    // shown panel.
    Frames(30);
    const engine::Handle<UIPanel> old(m_manager->TryGetPanel(kAnimated));
    m_manager->HidePanel(kAnimated);
    Frames(2);
    // Two frames into the hide, the old instance is still leaving when the new show for the same
    // id begins. When the old one is finally removed, it must not take the new instance's entry
    // with it.
    m_manager->ShowPanel(kAnimated);
    Frames(40);
    UIPanel* registered = m_manager->TryGetPanel(kAnimated);
    ASSERT_NE(registered, nullptr);
    EXPECT_FALSE(old);
    EXPECT_FALSE(registered->IsDestroyed());
    EXPECT_TRUE(m_manager->IsShow(kAnimated));
}

TEST_F(UIManagerTest, ChangeShowsTheNewPanelAndRemovesTheOld) {
    std::vector<std::string> changed;
    m_manager->EventPanelChange.Add([&](const std::string& id) { changed.push_back(id); });
    m_manager->ShowPanel(kPlain);
    Frames(4);
    const engine::Handle<UIPanel> old(m_manager->TryGetPanel(kPlain));
    m_manager->ChangePanel(kPlain, kSameLayer, std::make_shared<ProbeData>("new"));
    Frames(6);
    EXPECT_FALSE(old);
    EXPECT_EQ(m_manager->TryGetPanel(kPlain), nullptr);
    ASSERT_NE(Probe(kSameLayer), nullptr);
    EXPECT_EQ(Probe(kSameLayer)->Data()->text, "new");
    // The change event carries the id of the panel being replaced, not the id of the new one.
    EXPECT_EQ(changed, std::vector<std::string>{kPlain});
}

TEST_F(UIManagerTest, DestroyingTheManagerUnloadsItsPanelsAtOnce) {
    m_manager->ShowPanel(kPlain);
    m_manager->ShowPanel(kSameLayer);
    Frames(4);
    // No frame runs before the check, so both panels must be de-initialised within the destruction
    // of the manager.
    engine::Object::DestroyImmediate(&m_manager->GetGameObject());
    EXPECT_EQ(ProbePanel::s_deInitialized, 2);
}

TEST_F(UIManagerTest, RegisteredPanelsAreTickedEveryFrame) {
    m_manager->ShowPanel(kPlain);
    Frames(4);
    // Taken as a baseline, because the number of ticks during loading and showing does not matter
    // here. Three more frames must add exactly three.
    const int before = Probe(kPlain)->ticks;
    Frames(3);
    EXPECT_EQ(Probe(kPlain)->ticks, before + 3);
}

TEST_F(UIManagerTest, PanelNamesComeFromTheRegistries) {
    EXPECT_EQ(m_manager->GetPanelNameById("d4876a922262b4097803be66e6f555fa"), "MenuPanel");
    EXPECT_EQ(m_manager->GetPanelNameById(UIPanels::TransactPanel), "TransactPanel");
    // Capturing starts after the two successful lookups, so the error found below belongs to the
    // unknown id, which gives no name back.
    engine::LogCapture log;
    EXPECT_EQ(m_manager->GetPanelNameById(kMissing), std::nullopt);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, std::string("Not found PanelName by PanelId ") + kMissing));
}

} // namespace
} // namespace ui::testing
