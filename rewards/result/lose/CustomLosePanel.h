#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "rewards/result/ClickHook.h"
#include "rewards/result/CurtainExit.h"
#include "rewards/result/LosePanelData.h"
#include "ui/panels/UiPanel.h"

#include <functional>
#include <memory>
#include <string>

namespace framework {
class IAds;
class IAnalytics;
class User;
} // namespace framework
namespace game {
class GameConfig;
class ILevelExit;
class ILevelResult;
} // namespace game

namespace rewards {

/// The game's lose panel after a lost sub-level: a free replay, or in the reload-segment variant past the
/// first sub-level a revive for a rewarded video with a give-up button after 3 s. Replaying and giving up
/// leave behind the curtain and an interstitial; giving up goes home.
class CustomLosePanel : public ui::UiPanel<LosePanelData> {
public:
    static constexpr const char* Interstitial = "after_sublevel_failed";

    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<ui::UIPanelData> data) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    virtual bool RestartNeedRv() const { return true; }
    /// The revive for a rewarded video.
    virtual void OnRestartLevel();
    virtual void RestartLevel(bool isShowInter);
    /// The free again button.
    void OnAgainButtonClick();
    /// Giving up; runs once.
    void OnReturnToMenu();
    /// True on the level's first sub-level.
    bool IsFirstSublevel() const;

    bool m_isReviveButtonSmall = false;
    engine::Handle<engine::Button> m_reviveSmallButton;
    engine::Handle<engine::Button> m_reviveDefaultButton;
    engine::Handle<engine::Button> m_reviveDefaultFreeButton;
    engine::Handle<engine::Button> m_nothanksButton;
    std::string m_reviveLevelPlacement = "revive_level";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsAdsReloadSegment() const;
    /// Leaves behind the curtain (and the interstitial, when asked), hides the panel, then runs then.
    void LeaveThen(bool isShowInter, std::function<void()> then);
    /// Kills the running sequence and keeps the new one.
    void SetNewSequence(engine::Sequence sequence);

    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<game::ILevelResult> LevelResult;
    std::shared_ptr<game::ILevelExit> LevelExit;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<game::GameConfig> GameConfig;
    bool m_returnToMenuClicked = false;
    engine::Sequence m_curSequence;
    engine::Sequence m_nothanksSequence;
    CurtainExit m_curtainExit;
    ClickHook m_reviveSmallClick;
    ClickHook m_reviveDefaultClick;
    ClickHook m_againClick;
    ClickHook m_nothanksClick;
};

} // namespace rewards
