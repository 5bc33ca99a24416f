#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/modules/HideLoadingOperation.h"
#include "framework/modules/HideModuleOperation.h"
#include "framework/modules/HideModuleSignal.h"
#include "framework/modules/ModuleUi.h"
#include "rewards/result/ResultScreenConfig.h"
#include "rewards/result/ResultScreenModule.h"
#include "rewards/result/SignalHook.h"
#include "ui/panels/PanelSignals.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace framework {
class ModulesController;
}
namespace game {
class ILevelExit;
class ILevelResult;
} // namespace game
namespace ui {
class UIManager;
}

namespace rewards {

/// What the two result screen module UIs share: the queue of steps built from the configuration at every
/// show, the result, lose and restart panels, the waits for a panel's or a module's hide, and the way
/// home once the queue is empty. The variants differ in how they pick the next step.
class ResultScreenModuleUiBase : public framework::ModuleUiWithArgs<ResultScreenModule, game::SessionArgs> {
public:
    using Item = ResultScreenConfig::ResultScreenItem;
    using ItemType = ResultScreenConfig::ResultScreenType;
    using ModuleOperationPtr = std::shared_ptr<framework::ModuleOperation>;
    using HideOperationPtr = std::shared_ptr<framework::HideModuleOperation>;

    /// Runs the next step. A module step's operation comes back (the hide it was chained to, or its own
    /// show), otherwise none. hideModuleOperation is the hide of the module that has just started hiding.
    virtual ModuleOperationPtr ShowNextScreen(HideOperationPtr hideModuleOperation) = 0;
    virtual void ShowLosePanel(HideOperationPtr hideModuleOperation);
    virtual void ShowRestartPanel(HideOperationPtr hideModuleOperation);
    virtual void ShowResultPanel(HideOperationPtr hideModuleOperation);

    const std::deque<Item>& ScreenQueue() const { return m_screenQueue; }
    const std::optional<Item>& CurrentResultScreenItem() const { return m_currentResultScreenItem; }

protected:
    void InjectMembers(engine::DiContainer& container) override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    /// The shown-callback of the three panels: the loading panel goes and the module's show completes.
    void OnShowPanel();
    void OnRequestLevelRestart();
    void OnRequestReturnToMenuEvent();
    void OnPanelStartHide(const ui::StartHidePanelSignal& signal);
    void OnStartModuleHide(const framework::HideModuleSignal& signal);
    void OnUiPanelHide(const std::string& panelId);
    /// The current panel step's panel has hidden: the next step runs.
    virtual void OnPanelStepHidden(const std::string& panelId);

    /// Moves the next step into the current one.
    const Item& TakeNextItem();
    /// A module step: its operation once the module is on its way (its hide is then awaited), none when
    /// it was refused or is not configured.
    ModuleOperationPtr TryShowModuleStep(const HideOperationPtr& hideModuleOperation);
    /// The result step: the result panel after a win, the lose or restart panel after a loss; without a
    /// level result the step is skipped and the next one's operation comes back.
    ModuleOperationPtr ShowResultStep(const HideOperationPtr& hideModuleOperation);
    /// Shows the current panel step's panel with the data and waits for its hide.
    void ShowUiPanelStep(std::shared_ptr<framework::UIPanelData> data);
    /// Shows one of the module's panels, before the hiding module goes when a hide is given.
    void ShowModulePanel(const HideOperationPtr& hideModuleOperation, const std::string& panelId,
                         std::shared_ptr<framework::UIPanelData> data);
    /// "Queue 0 ": the module hides and the game goes home.
    void EndResultScreen();
    /// Hides the module, once per show.
    void HideResultScreenModule();
    void StopWaitingForPanelHide();

    std::deque<Item> m_screenQueue;
    std::optional<Item> m_currentResultScreenItem;
    std::shared_ptr<game::ILevelExit> LevelExit;
    std::shared_ptr<game::ILevelResult> LevelResult;
    std::shared_ptr<ResultScreenConfig> m_resultScreenConfig;
    std::shared_ptr<framework::ModulesController> ModulesController;
    std::shared_ptr<framework::HideLoadingOperation::Factory> HideLoadingOperationFactory;
    engine::Handle<ui::UIManager> m_uiManager;

private:
    SignalHook<ui::StartHidePanelSignal> m_panelStartHide;
    SignalHook<framework::HideModuleSignal> m_moduleHide;
    engine::EventHandlerId m_panelHideHandler = 0;
    engine::EventHandlerId m_levelRestartHandler = 0;
    engine::EventHandlerId m_returnToMenuHandler = 0;
    bool m_hideRequested = false;
};

} // namespace rewards
