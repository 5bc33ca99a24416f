/*
 * Offers a revive against a countdown: the player revives, returns to the menu, or the timer
 * decides for the menu. Initialize clears m_isLeaving and hooks the buttons, then ShowPanel starts
 * the timer. The first exit to set m_isLeaving wins, and later taps, timer ends and video rewards
 * are ignored.
 */
#include "rewards/result/lose/LosePanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "game/loop/ILevelResult.h"
#include "rewards/result/ObjectActive.h"
#include "rewards/result/OfferAnalytics.h"
#include "rewards/result/ResultScreenConfig.h"
#include "rewards/result/widgets/TimerWidget.h"

namespace rewards {
namespace {

// Registers the panel under its name with UIPanel as its base; RestartPanel below is registered on
// top of LosePanel.
const auto kType = engine::TypeRegistration<LosePanel>("LosePanel")
                       .FullName("Quarn.ResultScreen.UI.Panels.LosePanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kRestartType = engine::TypeRegistration<RestartPanel>("RestartPanel")
                              .FullName("Quarn.ResultScreen.UI.Panels.RestartPanel")
                              .Base<LosePanel>();
const auto kFields = engine::FieldRegistration<LosePanel>("LosePanel")
                         .Field("m_isReviveButtonSmall", &LosePanel::m_isReviveButtonSmall)
                         .Field("m_reviveSmallButton", &LosePanel::m_reviveSmallButton)
                         .Field("m_reviveDefaultButton", &LosePanel::m_reviveDefaultButton)
                         .Field("m_returnToMenuButton", &LosePanel::m_returnToMenuButton)
                         .Field("m_timerWidget", &LosePanel::m_timerWidget);

} // namespace

void LosePanel::InjectDependencies(engine::DiContainer& container) {
    UiPanel::InjectDependencies(container);
    Ads = container.TryResolve<framework::IAds>();
    Analytics = container.TryResolve<framework::IAnalytics>();
    m_resultScreenConfig = container.TryResolve<ResultScreenConfig>();
    LevelResult = container.TryResolve<game::ILevelResult>();
}

void LosePanel::Initialize(std::shared_ptr<ui::UIPanelData> data) {
    UiPanel::Initialize(std::move(data));
    // Without this reset, a panel shown a second time would ignore every button.
    m_isLeaving = false;
    // One flag drives both lines, so exactly one revive button is visible.
    SetObjectActive(m_reviveSmallButton, m_isReviveButtonSmall);
    SetObjectActive(m_reviveDefaultButton, !m_isReviveButtonSmall);
    m_reviveSmallClick.Hook(m_reviveSmallButton.Get(), [this] { OnRestartLevel(); });
    m_reviveDefaultClick.Hook(m_reviveDefaultButton.Get(), [this] { OnRestartLevel(); });
    m_returnToMenuClick.Hook(m_returnToMenuButton.Get(), [this] { OnReturnToMenu(); });
}

void LosePanel::ShowPanel(bool showInstance) {
    UiPanel::ShowPanel(showInstance);
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::ShowPopup, RevivePlacement);
    if (m_timerWidget) {
        auto timer = std::make_shared<TimerWidgetData>();
        // The countdown length comes from the result screen's config, or is 5 seconds when there
        // is none.
        timer->Seconds = m_resultScreenConfig != nullptr ? m_resultScreenConfig->RetryTimerSeconds() : 5.0f;
        // Running out is the same as giving up, including the skip event. If the player has
        // already left, the call returns at once.
        timer->EventTimerFinished = [this](TimerWidget&) { OnReturnToMenu(); };
        m_timerWidget->ShowWidget(timer, false);
    }
}

void LosePanel::HidePanel(bool hideInstance) {
    UiPanel::HidePanel(hideInstance);
    if (m_timerWidget) {
        // Counterpart of ShowWidget in ShowPanel, so the countdown is not left on display after
        // the panel.
        m_timerWidget->HideWidget(false);
    }
}

void LosePanel::OnRestartLevel() {
    if (m_isLeaving) {
        return;
    }
    // A panel that needs no video restarts directly and sends no accept event.
    if (!RestartNeedRv()) {
        RestartLevel();
        return;
    }
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::AcceptPopup, RevivePlacement);
    if (Ads == nullptr) {
        return;
    }
    // The video can outlast the panel, so its callback keeps a handle instead of this.
    engine::Handle<LosePanel> self(this);
    Ads->TryShowRewardedVideo(
        nullptr, nullptr,
        [self] {
            // While the video plays, the timer or the menu button may already have closed the
            // panel. Restarting then would add a second exit, so the reward is dropped.
            if (self && !self->m_isLeaving) {
                self->RestartLevel();
            }
        },
        nullptr, RevivePlacement);
}

void LosePanel::RestartLevel() {
    // Set before hiding, so a tap or timer end that arrives during the hide cannot start the other
    // exit.
    m_isLeaving = true;
    InvokeHidePanel();
    if (LevelResult != nullptr) {
        LevelResult->OnLevelRestart();
    }
}

void LosePanel::OnReturnToMenu() {
    if (m_isLeaving) {
        return;
    }
    m_isLeaving = true;
    // Skipping is reported only where a video was asked for, matching the accept event in
    // OnRestartLevel.
    if (RestartNeedRv()) {
        OfferAnalytics::Send(Analytics.get(), OfferAnalytics::SkipPopup, RevivePlacement);
    }
    InvokeHidePanel();
    if (Data() != nullptr && Data()->EventReturnToMenu) {
        Data()->EventReturnToMenu();
    }
}

} // namespace rewards
