/*
 * Runs one coin award from show to payout. ShowWidget stores the data, resets the per-show flags
 * and lays out either the win offer or the loss choice, and the button handlers then lead to
 * AddMoneyFromTag. That method marks the award as received, fires the coin animation, updates and
 * saves the balance, and closes the result panel once the animation reports its end. Subclasses
 * fill in the video, the counter, the number format and the no-thanks timing through virtual
 * hooks, whose order relative to the payment matters.
 */
#include "rewards/result/money/MoneyProfitWidgetBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/loop/ILevelResult.h"
#include "rewards/result/ObjectActive.h"
#include "rewards/result/OfferAnalytics.h"
#include "rewards/result/ResultScreenData.h"
#include "rewards/result/TextFormat.h"
#include "ui/coins/CoinsAwaiter.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"

namespace rewards {
namespace {

using Widget = MoneyProfitWidgetBase;

const auto kType = engine::TypeRegistration<Widget>("MoneyProfitWidgetBase")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<Widget>("MoneyProfitWidgetBase")
                         .Field("m_moneyProfitLayoutGroup", &Widget::m_moneyProfitLayoutGroup)
                         .Field("m_moneyProfitText", &Widget::m_moneyProfitText)
                         .Field("m_NoThanksButton", &Widget::m_NoThanksButton)
                         .Field("m_multiplierRectTransform", &Widget::m_multiplierRectTransform)
                         .Field("m_multiplierYesButton", &Widget::m_multiplierYesButton)
                         .Field("m_multiplierYesTitleText", &Widget::m_multiplierYesTitleText)
                         .Field("m_multiplierProfitText", &Widget::m_multiplierProfitText)
                         .Field("m_noMultiplierRectTransform", &Widget::m_noMultiplierRectTransform)
                         .Field("m_isShortNoMultiplier", &Widget::m_isShortNoMultiplier)
                         .Field("m_noMultiplierContinue", &Widget::m_noMultiplierContinue)
                         .Field("m_noMultiplierContinueShort", &Widget::m_noMultiplierContinueShort)
                         .Field("m_isReplayButton", &Widget::m_isReplayButton)
                         .Field("m_noMultiplierReplay", &Widget::m_noMultiplierReplay)
                         .Field("m_noMultiplierReplayShort", &Widget::m_noMultiplierReplayShort)
                         .Field("m_placementPopupName", &Widget::m_placementPopupName);

// Labels are optional in a layout: an unset handle is skipped.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

// Services are looked up with TryResolve and may be absent, so code here that calls into one
// checks it for null first.
void MoneyProfitWidgetBase::InjectDependencies(engine::DiContainer& container) {
    m_resultScreenData = container.TryResolve<ResultScreenData>();
    UiManager = container.TryResolve<ui::UIManager>().get();
    Ads = container.TryResolve<framework::IAds>();
    User = container.TryResolve<framework::User>();
    Analytics = container.TryResolve<framework::IAnalytics>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
    LevelResult = container.TryResolve<game::ILevelResult>();
}

// The short flag picks one of two button variants. Callers may get null when the layout lacks the
// chosen one.
engine::Button* MoneyProfitWidgetBase::NoMultiplierContinue() const {
    return (m_isShortNoMultiplier ? m_noMultiplierContinueShort : m_noMultiplierContinue).Get();
}

engine::Button* MoneyProfitWidgetBase::NoMultiplierReplay() const {
    return (m_isShortNoMultiplier ? m_noMultiplierReplayShort : m_noMultiplierReplay).Get();
}

void MoneyProfitWidgetBase::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    // This has to come first, because the checks below read Data().
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    // Without data, without a multiplier or with zero or negative coins there is nothing to award,
    // so the widget hides at once and no button is hooked.
    if (Data() == nullptr || !Data()->HasMultiplier() || Data()->SoftMoneyProfit <= 0.0) {
        HideWidget(true);
        return;
    }
    // Both flags belong to a single show. Resetting them lets the same widget pay again for the
    // next level.
    m_received = false;
    m_isVideoRunning = false;
    // The counter has to be up before any payment, since AddMoneyFromTag only starts the coin
    // animation if it finds the counter showing.
    ShowCoinsPanel();
    ShowRewardModel();
    SetText(m_moneyProfitText, FormatMoney(Data()->SoftMoneyProfit));
    // The rebuild follows the new text, so the group is laid out for the amount now displayed and
    // not for the previous one.
    if (m_moneyProfitLayoutGroup) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&m_moneyProfitLayoutGroup->GetTransform())) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    if (Data()->IsWin) {
        ShowWinOffer();
    } else {
        ShowLossChoice();
    }
    // Comes last because both branches switch the no-thanks button on, and an override may need to
    // hide it again for a delay.
    ArmNoThanks();
}

void MoneyProfitWidgetBase::ShowWinOffer() {
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::ShowPopup, m_placementPopupName);
    SetObjectActive(m_noMultiplierRectTransform.Get(), false);
    SetObjectActive(NoMultiplierReplay(), false);
    SetObjectActive(m_multiplierRectTransform.Get(), true);
    // Only the button depends on the video being ready. The rest of the offer and the no-thanks
    // choice stay.
    SetObjectActive(m_multiplierYesButton.Get(), IsOfferVideoReady());
    SetText(m_multiplierYesTitleText, FormatText("x{0}", static_cast<double>(Data()->Multiplier)));
    m_yesClick.Hook(m_multiplierYesButton.Get(), [this] { OnMultiplierYesButtonClicked(); });
    SetObjectActive(m_NoThanksButton.Get(), true);
    m_noThanksClick.Hook(m_NoThanksButton.Get(), [this] { OnMultiplierNoButtonClicked(); });
    // With 50 coins and a multiplier of 3 the title reads x3 and this label is given 150, the same
    // product that is paid after the video.
    SetText(m_multiplierProfitText, FormatMoney(Data()->SoftMoneyProfit * Data()->Multiplier));
}

void MoneyProfitWidgetBase::ShowLossChoice() {
    SetObjectActive(m_multiplierRectTransform.Get(), false);
    SetObjectActive(NoMultiplierContinue(), false);
    SetObjectActive(m_noMultiplierRectTransform.Get(), true);
    SetObjectActive(m_NoThanksButton.Get(), true);
    // The same handler serves the win offer and the loss choice, and in both cases pays the plain
    // coins.
    m_noThanksClick.Hook(m_NoThanksButton.Get(), [this] { OnMultiplierNoButtonClicked(); });
    SetObjectActive(NoMultiplierReplay(), m_isReplayButton);
    m_replayClick.Hook(NoMultiplierReplay(), [this] { OnReplayClicked(); });
}

void MoneyProfitWidgetBase::OnMultiplierYesButtonClicked() {
    if (m_received || m_isVideoRunning || Data() == nullptr) {
        return;
    }
    m_isVideoRunning = true;
    // The no-thanks button is locked while the video runs, so the plain coins cannot be taken
    // meanwhile. The failure callback unlocks it.
    if (m_NoThanksButton) {
        m_NoThanksButton->SetInteractable(false);
    }
    // The video can outlast the widget, so both callbacks test this handle before touching any
    // member.
    engine::Handle<MoneyProfitWidgetBase> self(this);
    PlayOfferVideo(
        [self] {
            if (!self) {
                return;
            }
            self->m_isVideoRunning = false;
            // A video that ends after the coins were taken another way pays nothing more.
            if (self->m_received || self->Data() == nullptr) {
                return;
            }
            // Taking the offer restarts the count of declined offers. This is stored before the
            // payment, which may close the result panel.
            self->SetTryIndex(0);
            self->AddMoneyFromTag(self->Data()->SoftMoneyProfit * self->Data()->Multiplier,
                                  self->m_multiplierYesButton ? &self->m_multiplierYesButton->GetTransform()
                                                              : nullptr);
            self->OnOfferTaken();
        },
        [self] {
            if (!self) {
                return;
            }
            // A failed video leaves m_received false, so the player can press the offer again or
            // take the plain coins.
            self->m_isVideoRunning = false;
            if (self->m_NoThanksButton) {
                self->m_NoThanksButton->SetInteractable(true);
            }
        });
}

void MoneyProfitWidgetBase::OnMultiplierNoButtonClicked() {
    if (m_received || m_isVideoRunning || Data() == nullptr) {
        return;
    }
    // The hook, the skip event and the counter all come before the payment. For example, a stored
    // count of 2 becomes 3 here, and a later accepted offer sets it back to 0.
    OnOfferDeclined();
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::SkipPopup, m_placementPopupName);
    if (m_resultScreenData != nullptr) {
        SetTryIndex(m_resultScreenData->Data().ProfitMultiplierTryIndex + 1);
    }
    AddMoneyFromTag(Data()->SoftMoneyProfit, m_NoThanksButton ? &m_NoThanksButton->GetTransform() : nullptr);
}

void MoneyProfitWidgetBase::OnReplayClicked() {
    if (LevelResult != nullptr) {
        LevelResult->OnLevelRestart();
    }
}

// An unchanged value returns early and avoids a needless save, as when an offer is accepted with
// the count already at 0.
void MoneyProfitWidgetBase::SetTryIndex(int tryIndex) {
    if (m_resultScreenData == nullptr || m_resultScreenData->Data().ProfitMultiplierTryIndex == tryIndex) {
        return;
    }
    m_resultScreenData->Data().ProfitMultiplierTryIndex = tryIndex;
    m_resultScreenData->Save();
}

void MoneyProfitWidgetBase::AddMoneyFromTag(double money, engine::Transform* coinsTag) {
    // Set before anything else, so that a press or a video callback arriving during the payout
    // finds the award already taken.
    m_received = true;
    // Read once up front, so the animation and the fallback at the end act on the same answer even
    // if the counter changes in between.
    const bool counterShown = UiManager && UiManager->IsShow(ui::UIPanels::CoinsPanel);
    if (counterShown && m_signalBus != nullptr) {
        engine::Handle<MoneyProfitWidgetBase> self(this);
        // Fired before the balance changes: a listener that runs inside Fire still reads the count
        // without this award. The end callback uses a handle because the widget may be gone when
        // the animation finishes.
        m_signalBus->Fire(ui::CoinsAwaiter(money, coinsTag, [self] {
            if (self) {
                self->OnCoinsAnimEnded();
            }
        }));
    }
    // The coins are credited and saved at once and do not wait for the animation, so leaving
    // during the flight does not lose them.
    if (User != nullptr) {
        User->SetCoinsCount(User->CoinsCount() + money);
        User->Save();
    }
    OnCoinsAdded();
    // With no visible counter no animation was requested, so no end callback will come and the
    // panel has to be closed from here.
    if (money == 0.0 || !counterShown) {
        engine::Log::Warning("SoftMoney must be filled! Or may be not need show MoneyProfitWidget");
        OnCoinsAnimEnded();
    }
}

void MoneyProfitWidgetBase::OnCoinsAnimEnded() {
    // The check makes a further call harmless when the result panel is no longer showing.
    if (UiManager && UiManager->IsShow(ui::UIPanels::ResultPanel)) {
        UiManager->HidePanel(ui::UIPanels::ResultPanel);
    }
}

} // namespace rewards
