/*
 * Checks when the loading overlay shows its visual and when callers that wait on it are released.
 * The fixture describes the panel as a template, installs the module and counts the awaiter's show
 * and hide events. Tests show or hide the overlay through the manager, step frames and register
 * callbacks with Wait. The visual comes on about 0.5 s after the overlay is shown and holds
 * waiters for about another 0.5 s, so the frame counts are chosen around 30 and 60 frames.
 */
#include "ui/loading/LoadingPanel.h"
#include "engine/ui/Image.h"
#include "tests/support/ui/PanelFixture.h"
#include "ui/loading/UILoadingAwaiter.h"
#include "ui/manager/UIPanels.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

class LoadingPanelTest : public PanelFixture {
protected:
    LoadingPanelTest() {
        AddTemplate(
            UIPanels::LoadingPanel,
            {{"name", "LoadingPanel"},
             {"components",
              {{{"type", "LoadingPanel"},
                {"fields",
                 {{"m_bgImage", {{"$ref", "bg"}}}, {"m_loadingTransform", {{"$ref", "spinner"}}}}}}}},
             {"children",
              {{{"name", "Background"},
                {"transform", {{"type", "RectTransform"}}},
                {"components", {{{"type", "Image"}, {"id", "bg"}}}}},
               {{"name", "Spinner"}, {"id", "spinner"}, {"transform", {{"type", "RectTransform"}}}}}}});
        Install();
        m_awaiter = m_container->Resolve<UILoadingAwaiter>();
        m_awaiter->LoadingVisualShow.Add([this] { ++visualShows; });
        m_awaiter->LoadingVisualHide.Add([this] { ++visualHides; });
    }

    // Gives null while the overlay is not up, so tests ask again after frames have run and do not
    // keep the pointer.
    LoadingPanel* Overlay() const { return m_manager->TryGetPanel<LoadingPanel>(UIPanels::LoadingPanel); }
    double Now() { return m_engine.GetTime().RealtimeSinceStart(); }

    std::shared_ptr<UILoadingAwaiter> m_awaiter;
    int visualShows = 0;
    int visualHides = 0;
};

TEST_F(LoadingPanelTest, TheModuleSystemsLoadingGateIsThisAwaiterAndRelaysItsVisual) {
    const auto gate = m_container->Resolve<framework::ILoadingAwaiter>();
    // Both bindings must resolve to one object; the cast converts the awaiter to the interface so
    // that the two pointers can be compared.
    ASSERT_EQ(gate.get(), static_cast<framework::ILoadingAwaiter*>(m_awaiter.get()));
    int relayed = 0;
    gate->LoadingVisualShown().Add([&relayed] { ++relayed; });
    m_awaiter->LoadingVisualShow();
    EXPECT_EQ(relayed, 1);
}

TEST_F(LoadingPanelTest, AShortLoadShowsNothingAndWaitCallsBackAtOnce) {
    m_manager->ShowPanel(UIPanels::LoadingPanel);
    Frames(12); // 0.2 s
    ASSERT_NE(Overlay(), nullptr);
    bool called = false;
    m_awaiter->Wait([&] { called = true; });
    // No frame runs after Wait, so the callback was made inside the call, as no visual is showing
    // yet.
    EXPECT_TRUE(called);
    EXPECT_FALSE(Overlay()->ShowLoading());
    EXPECT_FLOAT_EQ(Overlay()->m_bgImage->GetColor().a, 0.0f);
    EXPECT_FALSE(Overlay()->m_loadingTransform->GetGameObject().ActiveSelf());
}

TEST_F(LoadingPanelTest, TheVisualRunsOnRealTimeAndHoldsWaitersForItsLeastTime) {
    // At scale 0 the scaled game time stands still, so the visual can appear only if the overlay
    // counts real time.
    m_engine.GetTime().SetTimeScale(0.0f);
    const double shownAt = Now();
    m_manager->ShowPanel(UIPanels::LoadingPanel);
    double visualAt = -1.0;
    double canHideAt = -1.0;
    std::vector<int> order;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        LoadingPanel* overlay = Overlay();
        // The overlay may not exist yet in the first frames after ShowPanel.
        if (overlay == nullptr) {
            continue;
        }
        // Both waits are registered in the frame in which the visual is first seen, so they span
        // its whole least time.
        if (visualAt < 0.0 && overlay->ShowLoading()) {
            visualAt = Now();
            m_awaiter->Wait([&] { order.push_back(1); });
            m_awaiter->Wait([&] { order.push_back(2); });
            EXPECT_TRUE(order.empty());
        }
        if (visualAt >= 0.0 && canHideAt < 0.0 && overlay->CanHide().Value()) {
            canHideAt = Now();
        }
    }
    ASSERT_GE(visualAt, 0.0) << "the overlay must not stall at time scale 0";
    EXPECT_GE(visualAt - shownAt, 0.5 - 1e-6);
    // The upper bounds allow for whole frames: the visual may come up to 0.05 s late and the
    // permission to hide up to 0.025 s late.
    EXPECT_LT(visualAt - shownAt, 0.5 + 3.0 / 60.0);
    EXPECT_GE(canHideAt - visualAt, 0.5 - 1e-6);
    EXPECT_LT(canHideAt - visualAt, 0.5 + 1.5 / 60.0);
    // Waiters are released in the order in which they were registered.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(visualShows, 1);
    EXPECT_FLOAT_EQ(Overlay()->m_bgImage->GetColor().a, 1.0f);
}

TEST_F(LoadingPanelTest, HidingStopsTheSpinnerAndRaisesNoVisualHide) {
    m_manager->ShowPanel(UIPanels::LoadingPanel);
    Frames(50);
    ASSERT_TRUE(Overlay()->ShowLoading());
    // This pointer is read only in the first two frames after hiding; three frames later the
    // overlay is gone.
    engine::Transform* spinner = Overlay()->m_loadingTransform.Get();
    Frames(5);
    const glm::quat before = spinner->LocalRotation();
    Frames(1);
    EXPECT_NE(spinner->LocalRotation(), before) << "the spinner turns";
    m_manager->HidePanel(UIPanels::LoadingPanel);
    Frames(1);
    const glm::quat stopped = spinner->LocalRotation();
    Frames(1);
    EXPECT_EQ(spinner->LocalRotation(), stopped);
    Frames(3);
    EXPECT_EQ(Overlay(), nullptr);
    // Hiding through the manager takes the overlay down without raising LoadingVisualHide.
    EXPECT_EQ(visualHides, 0);
}

TEST_F(LoadingPanelTest, EveryWaiterRunsOnceEvenWhenTheVisualComesOnAgain) {
    m_manager->ShowPanel(UIPanels::LoadingPanel);
    // 40 frames are about 0.67 s: the visual is on but may not hide yet, so both waits start out
    // pending.
    Frames(40);
    int first = 0;
    int second = 0;
    m_awaiter->Wait([&] { ++first; });
    m_awaiter->Wait([&] { ++second; });
    Frames(40);
    // Brings the visual on a second time after the waiters have run; callbacks left in the list
    // would run again and make the counts 2.
    Overlay()->ShowLoadingVisual();
    Frames(40);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(LoadingPanelTest, HidingTheOverlayEndsPendingWaitsAndLaterWaitsStillEnd) {
    m_manager->ShowPanel(UIPanels::LoadingPanel);
    Frames(40);
    ASSERT_TRUE(Overlay()->ShowLoading());
    int first = 0;
    m_awaiter->Wait([&] { ++first; });
    // Another module's failed load takes the overlay down while this wait is pending.
    m_manager->HidePanel(UIPanels::LoadingPanel);
    Frames(3);
    ASSERT_EQ(Overlay(), nullptr);
    EXPECT_EQ(first, 1) << "a wait on an overlay that went ends";

    m_manager->ShowPanel(UIPanels::LoadingPanel);
    Frames(40);
    ASSERT_TRUE(Overlay()->ShowLoading());
    int second = 0;
    m_awaiter->Wait([&] { ++second; });
    // The new wait is still pending, so hiding the earlier overlay has not left the awaiter
    // releasing callers at once.
    EXPECT_EQ(second, 0);
    // These frames bring the second overlay to about 1.33 s, past the roughly 1 s after which it
    // may hide.
    Frames(40);
    EXPECT_EQ(second, 1) << "a later wait on a visible overlay ends when it may hide";
}

} // namespace
} // namespace ui::testing
