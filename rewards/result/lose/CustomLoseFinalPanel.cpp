/*
 * Runs the offer after a missed final throw, which has two ways out. Reviving goes from
 * OnRestartFinal through RewardedVideoOffer to RestartFinal, where the curtain closes and the
 * data's EventRestartFinal runs. Giving up goes through OnReturnToMenu, which credits the coins,
 * to OnCoinsAnimEnded, which completes the level. The flags set in Initialize, together with the
 * curtain's running state, keep the two ways from both taking effect.
 */
#include "rewards/result/lose/CustomLoseFinalPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/loop/ILevelResult.h"
#include "publisher/adapter/TQZXManager.h"
#include "rewards/result/ObjectActive.h"
#include "rewards/result/OfferAnalytics.h"
#include "rewards/result/RewardedVideoOffer.h"
#include "rewards/result/TextFormat.h"
#include "ui/coins/CoinsAwaiter.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<CustomLoseFinalPanel>("CustomLoseFinalPanel")
                       .FullName("Quarn.ResultScreen.UI.Panels.CustomLoseFinalPanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<CustomLoseFinalPanel>("CustomLoseFinalPanel")
        .Field("m_reviveDefaultButton", &CustomLoseFinalPanel::m_reviveDefaultButton)
        .Field("m_nothanksButton", &CustomLoseFinalPanel::m_nothanksButton)
        .Field("m_softMoneyProfitTextFormat", &CustomLoseFinalPanel::m_softMoneyProfitTextFormat)
        .Field("m_softMoneyProfitText", &CustomLoseFinalPanel::m_softMoneyProfitText)
        .Field("m_reviveLevelPlacement", &CustomLoseFinalPanel::m_reviveLevelPlacement);

constexpr const char* kLoadMessage = "load_msg";
constexpr float kNoThanksDelay = 3.0f;

} // namespace

void CustomLoseFinalPanel::InjectDependencies(engine::DiContainer& container) {
    UiPanel::InjectDependencies(container);
    // Any of these may come back null. The level result, profile, bus and game data are checked
    // where they are used, and a null Ads makes ShowFramework report a failure.
    Ads = container.TryResolve<framework::IAds>();
    Analytics = container.TryResolve<framework::IAnalytics>();
    LevelResult = container.TryResolve<game::ILevelResult>();
    User = container.TryResolve<framework::User>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
    GameDataModel = container.TryResolve<framework::GameDataModel>();
}

void CustomLoseFinalPanel::Initialize(std::shared_ptr<ui::UIPanelData> data) {
    UiPanel::Initialize(std::move(data));
    // The flags are cleared here so that a panel instance can be initialized and shown again.
    m_returnToMenuClicked = false;
    m_isVideoRunning = false;
    m_isCompleted = false;
    SetObjectActive(m_nothanksButton, false);
    // Ends a delay left from an earlier showing, which could otherwise reveal the button too early
    // in this one.
    m_nothanksSequence.Kill();
    m_nothanksSequence = engine::Sequence::Create();
    m_nothanksSequence.AppendInterval(kNoThanksDelay).AppendCallback([this] {
        SetObjectActive(m_nothanksButton, true);
    });
    m_curSequence.Kill();
    // HidePanel kills only m_curSequence, so the delay has to be held there too.
    m_curSequence = m_nothanksSequence;
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    // The revive is offered only when the publisher has a video ready. Without the adapter it is
    // offered anyway, because Show then needs the framework's video alone.
    SetObjectActive(m_reviveDefaultButton,
                    publisher == nullptr || publisher->CheckAdReady(PublisherPlacement));
    m_reviveClick.Hook(m_reviveDefaultButton.Get(), [this] { OnRestartFinal(); });
    m_nothanksClick.Hook(m_nothanksButton.Get(), [this] { OnReturnToMenu(); });
}

void CustomLoseFinalPanel::OnEnable() {
    if (publisher::TQZXManager* publisher = publisher::TQZXManager::Instance()) {
        // Checks readiness again on enabling, this time handing over the button's object, or null
        // when no button is set.
        publisher->CheckAdReady(PublisherPlacement,
                                m_reviveDefaultButton ? &m_reviveDefaultButton->GetGameObject() : nullptr);
        publisher->OnShowMSG(kLoadMessage);
    }
}

void CustomLoseFinalPanel::OnDisable() {
    if (publisher::TQZXManager* publisher = publisher::TQZXManager::Instance()) {
        // Pairs with the OnShowMSG in OnEnable, so the message goes away with the panel.
        publisher->OnHideMSG(kLoadMessage);
    }
}

void CustomLoseFinalPanel::ShowPanel(bool showInstance) {
    UiPanel::ShowPanel(showInstance);
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::ShowPopup, m_reviveLevelPlacement);
    if (m_softMoneyProfitText) {
        m_softMoneyProfitText->SetText(FormatText(m_softMoneyProfitTextFormat, SoftMoneyProfit()));
    }
    if (Manager() != nullptr) {
        // The counter has to be up before the player gives up: OnReturnToMenu sends the coins
        // flying only while this panel is shown.
        Manager()->ShowPanel(ui::UIPanels::CoinsPanel);
    }
}

void CustomLoseFinalPanel::HidePanel(bool hideInstance) {
    // The delay's callback touches the button, so it is stopped before the panel hides.
    m_curSequence.Kill();
    if (Manager() != nullptr && Manager()->IsShow(ui::UIPanels::CoinsPanel)) {
        Manager()->HidePanel(ui::UIPanels::CoinsPanel);
    }
    UiPanel::HidePanel(hideInstance);
}

void CustomLoseFinalPanel::DeInitialize() {
    // Both click callbacks hold a plain pointer to this panel; Initialize hooks them again for the
    // next showing.
    m_reviveClick.Reset();
    m_nothanksClick.Reset();
    UiPanel::DeInitialize();
}

void CustomLoseFinalPanel::OnDestroy() {
    // The delay's callback captures this, so no sequence may stay alive past the panel. The
    // curtain's pending step is dropped as well.
    m_curSequence.Kill();
    m_nothanksSequence.Kill();
    m_curtainExit.Kill();
    UiPanel::OnDestroy();
}

void CustomLoseFinalPanel::OnRestartFinal() {
    // Ignores the tap once the player has given up, while a video is under way, or while the
    // curtain is already closing, so one offer cannot start two restarts.
    if (m_returnToMenuClicked || m_isVideoRunning || m_curtainExit.IsRunning()) {
        return;
    }
    m_isVideoRunning = true;
    // The videos may end after the panel is destroyed, so the callbacks hold a handle and test it.
    // Analytics and the placement are copied, which lets the acceptance be sent even then.
    engine::Handle<CustomLoseFinalPanel> self(this);
    std::shared_ptr<framework::IAnalytics> analytics = Analytics;
    const std::string placement = m_reviveLevelPlacement;
    RewardedVideoOffer::Show(PublisherPlacement, Ads, placement,
                             {[analytics, placement] {
                                  OfferAnalytics::Send(analytics.get(), OfferAnalytics::AcceptPopup,
                                                       placement);
                              },
                              [self] {
                                  if (!self) {
                                      return;
                                  }
                                  // Cleared before the test below, so the flag is right on both
                                  // paths.
                                  self->m_isVideoRunning = false;
                                  // Giving up is not blocked while a video runs. If the player did
                                  // so, the level is already being completed and the reward must
                                  // not start another throw.
                                  if (self->m_returnToMenuClicked) {
                                      return;
                                  }
                                  // False keeps the interstitial from following the rewarded
                                  // video.
                                  self->RestartFinal(false);
                                  // The give-up button is withdrawn and its delay ended, so it
                                  // cannot appear while the curtain closes. The emptied sequence
                                  // marks this as done.
                                  if (self->m_nothanksSequence.Core() != nullptr) {
                                      SetObjectActive(self->m_nothanksButton, false);
                                      self->m_nothanksSequence.Kill();
                                      self->m_nothanksSequence = {};
                                  }
                              },
                              [self] {
                                  if (self) {
                                      // Opens the offer again, so the player can retry after a
                                      // failed or closed video.
                                      self->m_isVideoRunning = false;
                                  }
                              }});
}

// Leaves behind the curtain and then asks the level for another throw. A null ad service passed to
// the curtain means no interstitial.
void CustomLoseFinalPanel::RestartFinal(bool isShowInter) {
    engine::Handle<CustomLoseFinalPanel> self(this);
    m_curtainExit.Start(
        Manager(),
        [self] {
            if (!self) {
                return;
            }
            // The callback is kept before the hide drops the panel's data.
            const std::shared_ptr<LoseFinalPanelData> data = self->Data();
            self->InvokeHidePanel();
            if (data != nullptr && data->EventRestartFinal) {
                data->EventRestartFinal();
            }
        },
        isShowInter ? Ads : nullptr, Interstitial);
}

void CustomLoseFinalPanel::OnReturnToMenu() {
    if (m_returnToMenuClicked || m_curtainExit.IsRunning()) {
        return;
    }
    // Set before anything else, so a second tap and a reward that arrives late are both ignored.
    m_returnToMenuClicked = true;
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::SkipPopup, m_reviveLevelPlacement);
    if (GameDataModel != nullptr) {
        // Marked before OnLevelComplete can run, so code reached from there already sees the
        // failed final.
        GameDataModel->IsFinalFailed = true;
    }
    // Both values are read up front, because completing hides this panel, which drops its data and
    // closes the counter.
    const double coins = SoftMoneyProfit();
    const bool counterShown = Manager() != nullptr && Manager()->IsShow(ui::UIPanels::CoinsPanel);
    if (counterShown && m_signalBus != nullptr) {
        engine::Handle<CustomLoseFinalPanel> self(this);
        // The coins fly from the profit text, and the level completes when the flight reports its
        // end. The handle covers a panel destroyed in between.
        m_signalBus->Fire(ui::CoinsAwaiter(
            coins, m_softMoneyProfitText ? &m_softMoneyProfitText->GetTransform() : nullptr, [self] {
                if (self) {
                    self->OnCoinsAnimEnded();
                }
            }));
    }
    if (User != nullptr) {
        // Credited and saved at once instead of at the end of the flight, so leaving during the
        // animation loses nothing: 100 coins and a profit of 50 are stored as 150 right away.
        User->SetCoinsCount(User->CoinsCount() + coins);
        User->Save();
    }
    // With no coins or no counter there is no flight to wait for. For zero coins with the counter
    // shown the signal has been fired too, so its callback may make a second call, which
    // m_isCompleted drops.
    if (coins == 0.0 || !counterShown) {
        OnCoinsAnimEnded();
    }
}

void CustomLoseFinalPanel::OnCoinsAnimEnded() {
    if (m_isCompleted) {
        return;
    }
    m_isCompleted = true;
    // The panel hides before the level is told, so completion starts with this panel and the
    // counter on their way out.
    InvokeHidePanel();
    if (LevelResult != nullptr) {
        LevelResult->OnLevelComplete();
    }
}

} // namespace rewards
