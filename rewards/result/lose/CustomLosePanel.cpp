/*
 * Offers either a free again button or a paid revive with a delayed give-up button, chosen by the
 * reload segment and the sub-level. Initialize sets the layout and hooks the buttons, and
 * ShowPanel and OnReturnToMenu test the same condition so that the analytics match what was
 * offered. Replaying and giving up both end in LeaveThen, which closes the curtain, hides the
 * panel and then runs the requested step. Initialize has to come first, as it clears the give-up
 * flag the handlers check.
 */
#include "rewards/result/lose/CustomLosePanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/loop/GameConfig.h"
#include "game/loop/ILevelExit.h"
#include "game/loop/ILevelResult.h"
#include "publisher/adapter/TQZXManager.h"
#include "rewards/result/ObjectActive.h"
#include "rewards/result/OfferAnalytics.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<CustomLosePanel>("CustomLosePanel")
                       .FullName("Quarn.ResultScreen.UI.Panels.CustomLosePanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<CustomLosePanel>("CustomLosePanel")
                         .Field("m_isReviveButtonSmall", &CustomLosePanel::m_isReviveButtonSmall)
                         .Field("m_reviveSmallButton", &CustomLosePanel::m_reviveSmallButton)
                         .Field("m_reviveDefaultButton", &CustomLosePanel::m_reviveDefaultButton)
                         .Field("m_reviveDefaultFreeButton", &CustomLosePanel::m_reviveDefaultFreeButton)
                         .Field("m_nothanksButton", &CustomLosePanel::m_nothanksButton)
                         .Field("m_reviveLevelPlacement", &CustomLosePanel::m_reviveLevelPlacement);

constexpr const char* kPlaque = "game_fail";
constexpr const char* kLoadMessage = "load_msg";
/// The give-up button of the revive offer comes after this long.
constexpr float kNoThanksDelay = 3.0f;

} // namespace

void CustomLosePanel::InjectDependencies(engine::DiContainer& container) {
    UiPanel::InjectDependencies(container);
    // Each of these may be null. A missing profile or config selects the free layout, and a
    // missing level service turns the final step into a plain hide.
    Ads = container.TryResolve<framework::IAds>();
    Analytics = container.TryResolve<framework::IAnalytics>();
    LevelResult = container.TryResolve<game::ILevelResult>();
    LevelExit = container.TryResolve<game::ILevelExit>();
    User = container.TryResolve<framework::User>();
    GameConfig = container.TryResolve<game::GameConfig>();
}

bool CustomLosePanel::IsFirstSublevel() const {
    // The stored sub-level is zero-based, and a missing profile counts as the first one.
    return User == nullptr || User->Data().CurrentSubLevel.Value() == 0;
}

bool CustomLosePanel::IsAdsReloadSegment() const {
    return GameConfig != nullptr && GameConfig->IsAdsReloadSegment();
}

void CustomLosePanel::Initialize(std::shared_ptr<ui::UIPanelData> data) {
    UiPanel::Initialize(std::move(data));
    m_returnToMenuClicked = false;
    // In the reload segment, sub-level 0 still gets the free button, while sub-level 2 gets the
    // revive. Outside the segment the button is always free.
    if (IsAdsReloadSegment() && !IsFirstSublevel()) {
        SetObjectActive(m_reviveDefaultFreeButton, false);
        SetObjectActive(m_nothanksButton, false);
        m_nothanksSequence = engine::Sequence::Create();
        // The button was hidden above and comes back after 3 seconds, so the revive stands alone
        // at first.
        m_nothanksSequence.AppendInterval(kNoThanksDelay).AppendCallback([this] {
            SetObjectActive(m_nothanksButton, true);
        });
        // Makes it the current sequence, which is the one HidePanel kills.
        SetNewSequence(m_nothanksSequence);
        // Exactly one of the two revive buttons is shown, and both lead to OnRestartLevel.
        SetObjectActive(m_reviveSmallButton, m_isReviveButtonSmall);
        SetObjectActive(m_reviveDefaultButton, !m_isReviveButtonSmall);
    } else {
        SetObjectActive(m_reviveDefaultFreeButton, true);
        SetObjectActive(m_nothanksButton, false);
        SetObjectActive(m_reviveSmallButton, false);
        SetObjectActive(m_reviveDefaultButton, false);
    }
    // All four are hooked in either layout; which ones can be tapped depends on the activation
    // above.
    m_againClick.Hook(m_reviveDefaultFreeButton.Get(), [this] { OnAgainButtonClick(); });
    m_reviveSmallClick.Hook(m_reviveSmallButton.Get(), [this] { OnRestartLevel(); });
    m_reviveDefaultClick.Hook(m_reviveDefaultButton.Get(), [this] { OnRestartLevel(); });
    m_nothanksClick.Hook(m_nothanksButton.Get(), [this] { OnReturnToMenu(); });
}

void CustomLosePanel::ShowPanel(bool showInstance) {
    UiPanel::ShowPanel(showInstance);
    // Reported only when the revive is offered, since the free layout has no popup to accept or
    // skip.
    if (IsAdsReloadSegment() && !IsFirstSublevel()) {
        OfferAnalytics::Send(Analytics.get(), OfferAnalytics::ShowPopup, m_reviveLevelPlacement);
    }
}

void CustomLosePanel::HidePanel(bool hideInstance) {
    m_curSequence.Kill();
    UiPanel::HidePanel(hideInstance);
}

void CustomLosePanel::OnDestroy() {
    // The delay's and the curtain's callbacks hold a plain this, so they must be ended before the
    // panel goes.
    m_curSequence.Kill();
    m_nothanksSequence.Kill();
    m_curtainExit.Kill();
    UiPanel::OnDestroy();
}

void CustomLosePanel::OnEnable() {
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    if (publisher == nullptr) {
        return;
    }
    // The plaque appears here when GetOppoChannel() is true and in OnAgainButtonClick when it is
    // false, so the two places do not both show it.
    if (publisher->GetOppoChannel()) {
        publisher->OnShowAdPlaque(kPlaque);
    }
    // The level is reported one-based: index 4 is sent as 5, and a missing profile as 1.
    publisher->OnTjLevelFail(User != nullptr ? User->Data().CurrentLevelIndex.Value() + 1 : 1);
    publisher->OnShowMSG(kLoadMessage);
}

void CustomLosePanel::OnDisable() {
    if (publisher::TQZXManager* publisher = publisher::TQZXManager::Instance()) {
        publisher->OnHideMSG(kLoadMessage);
    }
}

void CustomLosePanel::SetNewSequence(engine::Sequence sequence) {
    // Compares the cores, so handing in the sequence that is already current does not kill it.
    if (m_curSequence.Core() != sequence.Core()) {
        m_curSequence.Kill();
    }
    m_curSequence = std::move(sequence);
}

void CustomLosePanel::OnRestartLevel() {
    // No new video starts once the player has given up or the curtain is closing.
    if (m_returnToMenuClicked || m_curtainExit.IsRunning()) {
        return;
    }
    // Sent on the tap, so it counts the acceptance and not a finished video.
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::AcceptPopup, m_reviveLevelPlacement);
    if (Ads == nullptr) {
        return;
    }
    engine::Handle<CustomLosePanel> self(this);
    Ads->TryShowRewardedVideo(
        nullptr, nullptr,
        [self] {
            // By the time the video ends the panel may be destroyed or the player may have given
            // up; in both cases the reward is dropped.
            if (!self || self->m_returnToMenuClicked) {
                return;
            }
            self->RestartLevel(false);
            // Ends the delay and hides the give-up button, so it cannot turn up while the curtain
            // closes.
            if (self->m_nothanksSequence.Core() != nullptr) {
                SetObjectActive(self->m_nothanksButton, false);
                self->m_nothanksSequence.Kill();
                self->m_nothanksSequence = {};
            }
        },
        nullptr, m_reviveLevelPlacement);
}

void CustomLosePanel::OnAgainButtonClick() {
    if (m_reviveDefaultFreeButton) {
        // Disabled at once, so a second tap cannot start another exit while the curtain closes.
        m_reviveDefaultFreeButton->SetInteractable(false);
    }
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    if (publisher != nullptr && !publisher->GetOppoChannel()) {
        publisher->OnShowAdPlaque(kPlaque);
    }
    // In the reload segment this button is visible only on the first sub-level, and there it
    // leaves for the menu instead of replaying.
    if (IsAdsReloadSegment()) {
        OnReturnToMenu();
        return;
    }
    RestartLevel(true);
    m_againClick.Reset();
}

void CustomLosePanel::RestartLevel(bool isShowInter) {
    // Capturing this is enough, because the step is held by m_curtainExit, which OnDestroy kills.
    LeaveThen(isShowInter, [this] {
        if (LevelResult != nullptr) {
            LevelResult->OnLevelRestart();
        }
    });
}

void CustomLosePanel::OnReturnToMenu() {
    if (m_returnToMenuClicked) {
        return;
    }
    // Set before the curtain starts, so further taps and a late video reward find the panel
    // already leaving.
    m_returnToMenuClicked = true;
    // The skip event belongs to a shown popup, hence the same test as in ShowPanel. The free
    // button's way here sends nothing.
    if (IsAdsReloadSegment() && !IsFirstSublevel()) {
        OfferAnalytics::Send(Analytics.get(), OfferAnalytics::SkipPopup, m_reviveLevelPlacement);
    }
    LeaveThen(true, [this] {
        if (LevelExit != nullptr) {
            LevelExit->OnReturnToMenu();
        }
    });
}

void CustomLosePanel::LeaveThen(bool isShowInter, std::function<void()> then) {
    // The curtain's pending step belongs to the panel, so it never outlives it.
    m_curtainExit.Start(
        Manager(),
        [this, then = std::move(then)] {
            // The panel is hidden first, so the level restarts or exits without it on screen.
            InvokeHidePanel();
            then();
        },
        isShowInter ? Ads : nullptr, Interstitial);
}

} // namespace rewards
