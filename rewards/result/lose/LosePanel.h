#pragma once

#include "engine/core/Handle.h"
#include "rewards/result/ClickHook.h"
#include "rewards/result/LosePanelData.h"
#include "ui/panels/UiPanel.h"

#include <memory>
#include <string>

namespace framework {
class IAds;
class IAnalytics;
} // namespace framework
namespace game {
class ILevelResult;
}

namespace rewards {

class ResultScreenConfig;
class TimerWidget;

/// The framework's lose panel: a revive for a rewarded video (or free, on the restart panel) against a
/// countdown; giving up, or the countdown's end, goes on to the result panel.
class LosePanel : public ui::UiPanel<LosePanelData> {
public:
    static constexpr const char* RevivePlacement = "level_revive";

    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<ui::UIPanelData> data) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    /// Whether the revive takes a rewarded video.
    virtual bool RestartNeedRv() const { return true; }
    virtual void OnRestartLevel();
    virtual void RestartLevel();
    void OnReturnToMenu();

    bool m_isReviveButtonSmall = false;
    engine::Handle<engine::Button> m_reviveSmallButton;
    engine::Handle<engine::Button> m_reviveDefaultButton;
    /// The give-up button.
    engine::Handle<engine::Button> m_returnToMenuButton;
    engine::Handle<TimerWidget> m_timerWidget;

protected:
    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<ResultScreenConfig> m_resultScreenConfig;
    std::shared_ptr<game::ILevelResult> LevelResult;

private:
    ClickHook m_reviveSmallClick;
    ClickHook m_reviveDefaultClick;
    ClickHook m_returnToMenuClick;
    /// The panel is leaving (revived or given up); later presses and the countdown do nothing.
    bool m_isLeaving = false;
};

/// The restart panel: the lose panel whose revive is free.
class RestartPanel : public LosePanel {
public:
    bool RestartNeedRv() const override { return false; }
};

} // namespace rewards
