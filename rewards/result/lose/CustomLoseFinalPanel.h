#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "game/levels/LoseFinalPanelData.h"
#include "rewards/result/ClickHook.h"
#include "rewards/result/CurtainExit.h"
#include "ui/panels/UiPanel.h"

#include <memory>
#include <string>

namespace engine {
class SignalBus;
class Text;
} // namespace engine
namespace framework {
class GameDataModel;
class IAds;
class IAnalytics;
class User;
} // namespace framework
namespace game {
class ILevelResult;
}

namespace rewards {

/// The panel after a missed final throw: another throw for a rewarded video (the publisher's first), or
/// the level's coins, which fly to the counter before the level completes.
class CustomLoseFinalPanel : public ui::UiPanel<game::LoseFinalPanelData> {
public:
    using LoseFinalPanelData = game::LoseFinalPanelData;

    static constexpr const char* PublisherPlacement = "level_fail_mfzs";
    static constexpr const char* Interstitial = "after_final_failed";

    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<ui::UIPanelData> data) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;
    void DeInitialize() override;

    virtual bool RestartNeedRv() const { return true; }
    /// Another throw, for the two videos.
    virtual void OnRestartFinal();
    virtual void RestartFinal(bool isShowInter);
    /// Giving up; runs once.
    void OnReturnToMenu();
    void OnCoinsAnimEnded();

    engine::Handle<engine::Button> m_reviveDefaultButton;
    engine::Handle<engine::Button> m_nothanksButton;
    std::string m_softMoneyProfitTextFormat = "{0} <sprite index=0>";
    engine::Handle<engine::Text> m_softMoneyProfitText;
    std::string m_reviveLevelPlacement = "revive_final";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    double SoftMoneyProfit() const { return Data() != nullptr ? Data()->SoftMoneyProfit : 0.0; }

    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<game::ILevelResult> LevelResult;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<framework::GameDataModel> GameDataModel;
    bool m_returnToMenuClicked = false;
    bool m_isVideoRunning = false;
    /// The level completes once, however the coins' callbacks arrive.
    bool m_isCompleted = false;
    engine::Sequence m_curSequence;
    engine::Sequence m_nothanksSequence;
    CurtainExit m_curtainExit;
    ClickHook m_reviveClick;
    ClickHook m_nothanksClick;
};

} // namespace rewards
