#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "game/loop/MoneyProfitData.h"
#include "rewards/result/ClickHook.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class LayoutGroup;
class RectTransform;
class SignalBus;
class Text;
class Transform;
} // namespace engine
namespace framework {
class IAds;
class IAnalytics;
class User;
} // namespace framework
namespace game {
class ILevelResult;
}
namespace ui {
class UIManager;
}

namespace rewards {

class ResultScreenData;

/// What the two money profit widgets share: the coins the level earned, after a win offered multiplied
/// for a rewarded video or plain through no-thanks, after a loss plain with a replay; the coins taken fly
/// to the coin counter and then the result panel hides. Coins are paid once per show: after the first
/// award, and while a video runs, the buttons do nothing.
class MoneyProfitWidgetBase : public ui::UiAnimatedWidgetOf<game::MoneyProfitData>,
                              public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;

    void OnMultiplierYesButtonClicked();
    void OnMultiplierNoButtonClicked();
    void OnReplayClicked();
    void OnCoinsAnimEnded();

    int Multiplier() const { return Data() != nullptr ? Data()->Multiplier : 0; }
    engine::Button* MultiplierYesButton() const { return m_multiplierYesButton.Get(); }
    engine::Button* MultiplierNoButton() const { return m_NoThanksButton.Get(); }
    bool Received() const { return m_received; }
    /// True from a press of the multiplier offer until its video has ended.
    bool IsVideoRunning() const { return m_isVideoRunning; }

    engine::Handle<engine::LayoutGroup> m_moneyProfitLayoutGroup;
    engine::Handle<engine::Text> m_moneyProfitText;
    engine::Handle<engine::Button> m_NoThanksButton;
    engine::Handle<engine::RectTransform> m_multiplierRectTransform;
    engine::Handle<engine::Button> m_multiplierYesButton;
    engine::Handle<engine::Text> m_multiplierYesTitleText;
    engine::Handle<engine::Text> m_multiplierProfitText;
    engine::Handle<engine::RectTransform> m_noMultiplierRectTransform;
    bool m_isShortNoMultiplier = false;
    engine::Handle<engine::Button> m_noMultiplierContinue;
    engine::Handle<engine::Button> m_noMultiplierContinueShort;
    bool m_isReplayButton = true;
    engine::Handle<engine::Button> m_noMultiplierReplay;
    engine::Handle<engine::Button> m_noMultiplierReplayShort;
    /// Analytics popup name and the framework's ad placement of the offer.
    std::string m_placementPopupName = "result_screen_multi_coins";

protected:
    engine::Button* NoMultiplierContinue() const;
    engine::Button* NoMultiplierReplay() const;

    /// Shows the coin counter the coins fly to.
    virtual void ShowCoinsPanel() = 0;
    /// The reward model beside the coins (none by default).
    virtual void ShowRewardModel() {}
    virtual std::string FormatMoney(double value) const = 0;
    /// Whether the offer's video can be asked for now.
    virtual bool IsOfferVideoReady() const = 0;
    /// Plays the offer's video(s); onSuccess grants, onFailed leaves the offer open.
    virtual void PlayOfferVideo(std::function<void()> onSuccess, std::function<void()> onFailed) = 0;
    /// Makes the no-thanks button usable (at once, or after a delay).
    virtual void ArmNoThanks() = 0;
    /// Called when the plain coins are taken from the offer, before they are paid.
    virtual void OnOfferDeclined() {}
    /// Called after the multiplied coins were paid.
    virtual void OnOfferTaken() {}
    /// Called after any award was added to the balance and the profile saved.
    virtual void OnCoinsAdded() {}

    void AddMoneyFromTag(double money, engine::Transform* coinsTag);

    std::shared_ptr<ResultScreenData> m_resultScreenData;
    engine::Handle<ui::UIManager> UiManager;
    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<game::ILevelResult> LevelResult;

private:
    void ShowWinOffer();
    void ShowLossChoice();
    /// The declined offers counter, saved with each change.
    void SetTryIndex(int tryIndex);

    bool m_received = false;
    bool m_isVideoRunning = false;
    ClickHook m_yesClick;
    ClickHook m_noThanksClick;
    ClickHook m_replayClick;
};

} // namespace rewards
