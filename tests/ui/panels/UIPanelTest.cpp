/*
 * Checks how panels move through Showing, Show and Hide, and when their subscriptions and data
 * come and go. Manager tests add a template, call Install, then ShowPanel, and let the show
 * command work over several frames. The other panel tests build a probe on a bare object and call
 * its methods directly, so no manager or command is involved. Waiting is counted in frames of 1/60
 * s, which turns delays and time limits into exact frame numbers.
 */
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "tests/support/ui/ProbePanel.h"
#include "ui/panels/PanelLayer.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

// Id under which a template is added and by which the manager then shows and finds the panel. The
// instant test reuses it for a panel with a single delay.
constexpr const char* kTwoAnimators = "00000000000000000000000000000002";

class UIPanelTest : public PanelFixture {
protected:
    // The probe's sources are static pointers, and one test aims them at subjects on its own
    // stack, so they must not carry over into the next test.
    UIPanelTest() { ResetProbes(); }

    /// A probe panel made in code, outside any manager.
    ProbePanel* LoosePanel() {
        engine::GameObject* object = engine::GameObject::Create("Loose");
        return object->AddComponent<ProbePanel>();
    }
};

TEST_F(UIPanelTest, EachAnimatorStartsAfterItsDelayAndTheStateWaitsForAll) {
    // The first animator starts at once and the second 0.3 s later. A clip of 0.05 s lasts 3
    // frames, so the first is long at rest while the second still waits.
    AddTemplate(kTwoAnimators,
                PanelRoot("ProbePanel", {{"m_showDelays", {0.0, 0.3}}, {"m_clipSeconds", 0.05}}));
    Install();
    m_manager->ShowPanel(kTwoAnimators);
    int firstStarted = -1;
    int secondStarted = -1;
    bool shownBeforeSecondRests = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // The panel is taken from the manager if it hands one out, else from the first command in
        // progress. Without the second way the frames in which the show is still running would be
        // missed.
        auto* panel = m_manager->TryGetPanel<ProbePanel>(kTwoAnimators);
        auto* show =
            m_manager->CommandsInProgress().empty() ? nullptr : m_manager->CommandsInProgress().front().get();
        UIPanel* instance = panel != nullptr ? panel : (show != nullptr ? show->Panel() : nullptr);
        // No instance exists yet. The skipped frame still counts, which is harmless because only
        // the difference between the two starts is compared.
        if (instance == nullptr) {
            continue;
        }
        const auto& animators = instance->Animators();
        // The check for a negative value keeps the first frame that left the hidden state; later
        // frames don't overwrite it.
        if (firstStarted < 0 && !animators[0].IsHide()) {
            firstStarted = frame;
        }
        if (secondStarted < 0 && !animators[1].IsHide()) {
            secondStarted = frame;
        }
        // Collected over the whole loop: a single frame in Show with the second animator not at
        // rest is enough to fail.
        shownBeforeSecondRests |= instance->State() == PanelState::Show && !animators[1].IsShow();
    }
    // If the first start were still -1, a second start at frame 18 would give 19 and pass both
    // bounds below, so the test must stop here.
    ASSERT_GE(firstStarted, 0);
    // 0.3 s are 18 frames of 1/60 s; the sum of frame deltas may land just short of it.
    EXPECT_GE(secondStarted - firstStarted, 18);
    EXPECT_LE(secondStarted - firstStarted, 19);
    EXPECT_FALSE(shownBeforeSecondRests);
    EXPECT_TRUE(m_manager->IsShow(kTwoAnimators));
}

TEST_F(UIPanelTest, AnInstantShowFreezesTheAnimatorAndSkipsTheTransition) {
    AddTemplate(kTwoAnimators, PanelRoot("ProbePanel", {{"m_showDelays", {0.0}}}));
    Install();
    m_manager->ShowPanel(kTwoAnimators, nullptr, nullptr, {}, true);
    Frames(3);
    // Reading the front needs a command that is still in progress after the three frames.
    const auto& command = m_manager->CommandsInProgress().front();
    ASSERT_NE(command->Panel(), nullptr);
    engine::Animator* animator = command->Panel()->Animators()[0].m_animator.Get();
    EXPECT_EQ(animator->Speed(), 0.0f);
    EXPECT_TRUE(animator->GetBool("use_instance"));
}

// A positive speed is used as configured, while 0 and -1 are raised to 0.01 so that the animation
// still moves on. Instant playback overrides the setting: 2 becomes 0.
TEST(UIPanelAnimatorTest, PlaybackSpeedFollowsTheConfigAndNeverStops) {
    struct Case {
        float configured;
        bool instant;
        float expected;
    };
    for (const Case& c : {Case{2.0f, false, 2.0f}, Case{0.0f, false, 0.01f}, Case{-1.0f, false, 0.01f},
                          Case{2.0f, true, 0.0f}}) {
        engine::Engine engine;
        auto* animator = engine::GameObject::Create("A")->AddComponent<engine::Animator>();
        std::string error;
        animator->SetController(std::make_shared<engine::AnimatorController>(
            *engine::AnimatorController::FromJson(PanelGraph(1), error)));
        UIPanelAnimator driver;
        driver.m_animator = animator;
        driver.m_hideConfig.m_speed = c.configured;
        driver.m_hideConfig.m_horizontalAlign = MoveHorizontalAlign::Right;
        driver.PlayHide(c.instant);
        EXPECT_FLOAT_EQ(animator->Speed(), c.expected) << c.configured << (c.instant ? " instant" : "");
    }
}

TEST_F(UIPanelTest, ShowSubscriptionsEndWithTheHideAndInactiveOnesWithDeInitialize) {
    engine::Subject<int> inactive;
    engine::Subject<int> shown;
    // Set before Initialize so that both sources are in place whenever the panel subscribes.
    ProbePanel::s_inactiveSource = &inactive;
    ProbePanel::s_showSource = &shown;
    ProbePanel* panel = LoosePanel();
    panel->Initialize(nullptr);
    panel->ShowPanel(false);
    EXPECT_EQ(panel->State(), PanelState::Show) << "no animators: the state is reached inside ShowPanel";
    EXPECT_EQ(panel->CurrentSubscriptionStage(), SubscriptionStage::Show);
    panel->HidePanel(false);
    // No frame runs between HidePanel and these checks: without animators the hide, like the show,
    // completes inside the call.
    EXPECT_FALSE(shown.HasObservers());
    EXPECT_TRUE(inactive.HasObservers());
    EXPECT_EQ(panel->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
    panel->DeInitialize();
    EXPECT_FALSE(inactive.HasObservers());
    EXPECT_EQ(panel->CurrentSubscriptionStage(), SubscriptionStage::None);
}

TEST_F(UIPanelTest, AnEntryWithoutAWorkingAnimatorIsLoggedAndDoesNotHangTheShow) {
    ProbePanel* panel = LoosePanel();
    // A default entry has no animator, so it could never report a rest state; the show has to pass
    // over it.
    panel->m_animators.push_back(UIPanelAnimator{});
    panel->SetPanelId("broken");
    engine::LogCapture log;
    panel->ShowPanel(false);
    Frames(2);
    EXPECT_EQ(panel->State(), PanelState::Show);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIPanel 'broken'"));
}

TEST_F(UIPanelTest, AnAnimatorThatNeverReachesItsRestStateEndsTheShowAfterATimeLimitWithALogLine) {
    ProbePanel* panel = LoosePanel();
    // Both rest states exist, but no transition leads out of the hidden one: the show never plays.
    std::string error;
    const auto graph = engine::AnimatorController::FromJson(
        {{"parameters",
          {{{"name", "play_show"}, {"type", "Trigger"}}, {{"name", "play_hide"}, {"type", "Trigger"}}}},
         {"layers", {{{"states", {{{"name", "ui_panel_anim_hide"}}, {{"name", "ui_panel_anim_show"}}}}}}}},
        error);
    ASSERT_TRUE(graph.has_value()) << error;
    auto* animator = panel->GetGameObject().AddComponent<engine::Animator>();
    animator->SetController(std::make_shared<engine::AnimatorController>(*graph));
    UIPanelAnimator entry;
    entry.m_animator = animator;
    panel->m_animators.push_back(entry);
    panel->SetPanelId("stuck");
    engine::LogCapture log;
    panel->ShowPanel(false);
    // 60 frames are 1 s and 360 frames are 6 s, so the time limit must lie between the two.
    Frames(60);
    EXPECT_EQ(panel->State(), PanelState::Showing);
    Frames(300);
    EXPECT_EQ(panel->State(), PanelState::Show);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIPanel 'stuck'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ui_panel_anim_show"));
    // A panel that reached Show by the time limit must still be able to hide.
    panel->HidePanel(false);
    Frames(360);
    EXPECT_EQ(panel->State(), PanelState::Hide);
}

TEST_F(UIPanelTest, DataOfAnotherTypeIsLoggedWithThePanelAndLeavesNoData) {
    ProbePanel* panel = LoosePanel();
    panel->SetPanelId("typed");
    engine::LogCapture log;
    panel->Initialize(std::make_shared<OtherData>());
    EXPECT_EQ(panel->Data(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIPanel 'typed': Initialize"));
    // The rejected Initialize doesn't block the panel; a later update with the right type is
    // stored.
    panel->UpdatePanel(std::make_shared<ProbeData>("ok"));
    ASSERT_NE(panel->Data(), nullptr);
    EXPECT_EQ(panel->Data()->text, "ok");
}

TEST_F(UIPanelTest, ALayerTakesItsOrderIntoItsNameAndCanvas) {
    engine::GameObject* object = engine::GameObject::Create("Layer(Clone)");
    // Starts inactive so that the check below proves SetLayer switches the object on.
    object->SetActive(false);
    auto* layer = object->AddComponent<PanelLayer>();
    layer->m_canvas = object->AddComponent<engine::Canvas>();
    layer->SetLayer(5);
    EXPECT_EQ(object->Name(), "Layer(Clone)_5");
    EXPECT_EQ(layer->LayerOrder(), 5);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(layer->HasPanel());
}

} // namespace
} // namespace ui::testing
