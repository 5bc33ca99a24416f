/*
 * Runs the result screen as a chain of steps, each started by the end of the one before. OnShow
 * copies the configured steps into a queue and calls ShowNextScreen, which the variants implement
 * with the step helpers here. A helper shows a panel or module and leaves a subscription behind;
 * when the hide it waits for arrives, the handler drops that subscription and calls ShowNextScreen
 * again. The current item tells the handlers which hide belongs to the running step. An empty
 * queue ends in EndResultScreen, and OnHide clears the queue and the subscriptions.
 */
#include "rewards/result/ResultScreenModuleUiBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/modules/ModulesController.h"
#include "game/loop/ILevelExit.h"
#include "game/loop/ILevelResult.h"
#include "rewards/result/LosePanelData.h"
#include "ui/commands/HidePanelCommand.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultScreenModuleUiBase>("ResultScreenModuleUiBase")
                       .Base<framework::DependedUiBase>();

} // namespace

void ResultScreenModuleUiBase::InjectMembers(engine::DiContainer& container) {
    ModuleUiWithArgs::InjectMembers(container);
    // These lookups may come back empty, so the code below tests each of them before use.
    LevelExit = container.TryResolve<game::ILevelExit>();
    LevelResult = container.TryResolve<game::ILevelResult>();
    m_resultScreenConfig = container.TryResolve<ResultScreenConfig>();
    ModulesController = container.TryResolve<framework::ModulesController>();
    HideLoadingOperationFactory = container.TryResolve<framework::HideLoadingOperation::Factory>();
    m_uiManager = container.TryResolve<ui::UIManager>().get();
}

void ResultScreenModuleUiBase::OnInit() {
    ModuleUiWithArgs::OnInit();
    engine::Log::Info("OnInit ");
    if (LevelExit == nullptr || LevelResult == nullptr) {
        engine::Log::Warning(
            TypeName() + ": OnInit: no level exit or level result is bound; the result screen cannot take "
                         "the game home or replay the level");
    }
}

void ResultScreenModuleUiBase::OnShow() {
    engine::Log::Info("OnShow ");
    ModuleUiWithArgs::OnShow();
    // Cleared before the first step runs, because an empty queue reaches HideResultScreenModule
    // from within this very call.
    m_hideRequested = false;
    // The callbacks hold a handle, not a bare pointer, and test it first, since they may fire
    // after this object has gone.
    engine::Handle<ResultScreenModuleUiBase> self(this);
    if (LevelResult != nullptr) {
        m_levelRestartHandler = LevelResult->OnLevelRestartEvent().Add([self] {
            if (self) {
                self->OnRequestLevelRestart();
            }
        });
    }
    if (LevelExit != nullptr) {
        m_returnToMenuHandler = LevelExit->OnReturnToMenuEvent().Add([self] {
            if (self) {
                self->OnRequestReturnToMenuEvent();
            }
        });
    }
    m_screenQueue.clear();
    m_currentResultScreenItem.reset();
    if (m_resultScreenConfig != nullptr) {
        for (const Item& item : m_resultScreenConfig->ResultScreenItems()) {
            // Configured steps Undefined, Result, Module give a queue of two, Result first.
            if (item.m_resultType != ItemType::Undefined) {
                m_screenQueue.push_back(item);
            }
        }
    } else {
        engine::Log::Error(TypeName() +
                           ": OnShow: no ResultScreenConfig is bound; the result screen ends at once");
    }
    // Runs last, as it may show a panel or end the screen at once and needs the queue and the
    // event handlers in place.
    ShowNextScreen(nullptr);
}

void ResultScreenModuleUiBase::OnHide() {
    if (m_uiManager && m_uiManager->IsShow(ui::UIPanels::ResultPanel)) {
        m_uiManager->HidePanel(ui::UIPanels::ResultPanel);
    }
    m_screenQueue.clear();
    StopWaitingForPanelHide();
    // An id of 0 means that no handler was added, so there is nothing to remove.
    if (LevelExit != nullptr && m_returnToMenuHandler != 0) {
        LevelExit->OnReturnToMenuEvent().Remove(m_returnToMenuHandler);
    }
    if (LevelResult != nullptr && m_levelRestartHandler != 0) {
        LevelResult->OnLevelRestartEvent().Remove(m_levelRestartHandler);
    }
    m_returnToMenuHandler = 0;
    m_levelRestartHandler = 0;
    m_panelStartHide.Reset();
    // A module step still awaited would end a later, unrelated hide of that module in a return home.
    m_moduleHide.Reset();
    m_currentResultScreenItem.reset();
    ModuleUiWithArgs::OnHide();
}

// The queue must not be empty. The step is copied out before it is popped, and the returned
// reference holds only until the current item is reset or the next one is taken.
const ResultScreenModuleUiBase::Item& ResultScreenModuleUiBase::TakeNextItem() {
    m_currentResultScreenItem = m_screenQueue.front();
    m_screenQueue.pop_front();
    return *m_currentResultScreenItem;
}

ResultScreenModuleUiBase::ModuleOperationPtr
ResultScreenModuleUiBase::TryShowModuleStep(const HideOperationPtr& hideModuleOperation) {
    const std::string& name = m_currentResultScreenItem->m_moduleName;
    ModuleOperationPtr operation;
    // With a hide in progress the module is chained to it and that same operation is returned;
    // otherwise the module starts a show of its own.
    if (hideModuleOperation != nullptr) {
        if (hideModuleOperation->AndShowModule(name, nullptr)) {
            operation = hideModuleOperation;
        }
    } else if (ModulesController != nullptr) {
        operation = ModulesController->TryShowModule(name, nullptr);
    }
    if (operation == nullptr) {
        engine::Log::Info(
            "ShowNextScreen: the module '" + name +
            "' is not shown (not configured, or its validator refused it); the step is skipped");
        return nullptr;
    }
    engine::Handle<ResultScreenModuleUiBase> self(this);
    // Subscribed only once the module has been accepted, so a refused step leaves no wait behind.
    m_moduleHide.Subscribe(m_signalBus, [self](const framework::HideModuleSignal& signal) {
        if (self) {
            self->OnStartModuleHide(signal);
        }
    });
    return operation;
}

ResultScreenModuleUiBase::ModuleOperationPtr
ResultScreenModuleUiBase::ShowResultStep(const HideOperationPtr& hideModuleOperation) {
    const std::shared_ptr<game::SessionArgs> args = Args();
    if (args == nullptr) {
        engine::Log::Warning(TypeName() +
                             ": ShowNextScreen: the module was shown without a level result; the "
                             "result step is skipped");
        // The call takes the following step off the queue, so a run of result steps without a
        // level result still comes to an end.
        return ShowNextScreen(nullptr);
    }
    if (args->IsWin) {
        ShowResultPanel(hideModuleOperation);
    } else if (args->RestartsCount <= 0) {
        ShowLosePanel(hideModuleOperation);
    } else {
        ShowRestartPanel(hideModuleOperation);
    }
    return nullptr;
}

void ResultScreenModuleUiBase::ShowUiPanelStep(std::shared_ptr<framework::UIPanelData> data) {
    const std::optional<std::string> panelId = m_currentResultScreenItem->m_panelReference.PanelId();
    if (!panelId || !m_uiManager) {
        engine::Log::Warning(TypeName() + ": ShowNextScreen: " + m_currentResultScreenItem->ToString() +
                             " names no panel, or no panel manager is bound; the step is skipped");
        ShowNextScreen(nullptr);
        return;
    }
    // Only one handler id is kept, so an earlier wait has to be removed before the id is
    // overwritten.
    StopWaitingForPanelHide();
    engine::Handle<ResultScreenModuleUiBase> self(this);
    // Added before the panel is shown, so that a hide during the show is not missed.
    m_panelHideHandler = m_uiManager->EventPanelHide.Add([self](const std::string& hidden) {
        if (self) {
            self->OnUiPanelHide(hidden);
        }
    });
    m_uiManager->ShowPanel(*panelId, std::move(data), Container());
}

void ResultScreenModuleUiBase::ShowModulePanel(const HideOperationPtr& hideModuleOperation,
                                               const std::string& panelId,
                                               std::shared_ptr<framework::UIPanelData> data) {
    engine::Handle<ResultScreenModuleUiBase> self(this);
    auto onShown = [self] {
        if (self) {
            self->OnShowPanel();
        }
    };
    // A given hide takes the panel into its own sequence; without one the panel manager shows it
    // directly. Both ways report to OnShowPanel.
    if (hideModuleOperation != nullptr) {
        hideModuleOperation->AndShowPanel(panelId, std::move(data), Container(), onShown, false);
    } else if (m_uiManager) {
        m_uiManager->ShowPanel(panelId, std::move(data), Container(), onShown, false);
    }
}

void ResultScreenModuleUiBase::ShowLosePanel(HideOperationPtr hideModuleOperation) {
    // Without a configuration the lose panel is shown, as with the default setting.
    if (m_resultScreenConfig != nullptr && !m_resultScreenConfig->ShowLosePanelOnLose()) {
        ShowResultPanel(std::move(hideModuleOperation));
        return;
    }
    auto data = std::make_shared<LosePanelData>();
    engine::Handle<ResultScreenModuleUiBase> self(this);
    // Leaving the lose panel does not go home: it opens the result panel, whose hide then moves
    // the queue on.
    data->EventReturnToMenu = [self] {
        if (self) {
            self->ShowResultPanel(nullptr);
        }
    };
    ShowModulePanel(hideModuleOperation, ui::UIPanels::LosePanel, data);
}

void ResultScreenModuleUiBase::ShowRestartPanel(HideOperationPtr hideModuleOperation) {
    auto data = std::make_shared<RestartPanelData>();
    engine::Handle<ResultScreenModuleUiBase> self(this);
    data->EventReturnToMenu = [self] {
        if (self) {
            self->ShowResultPanel(nullptr);
        }
    };
    ShowModulePanel(hideModuleOperation, ui::UIPanels::RestartPanel, data);
}

void ResultScreenModuleUiBase::ShowResultPanel(HideOperationPtr hideModuleOperation) {
    engine::Handle<ResultScreenModuleUiBase> self(this);
    // This wait is what carries a result step to the next one, and it is set before the panel is
    // shown. The lose and restart panels have none and come through here on a return to the menu.
    m_panelStartHide.Subscribe(m_signalBus, [self](const ui::StartHidePanelSignal& signal) {
        if (self) {
            self->OnPanelStartHide(signal);
        }
    });
    ShowModulePanel(hideModuleOperation, ui::UIPanels::ResultPanel, CreatePanelData());
}

void ResultScreenModuleUiBase::OnShowPanel() {
    if (HideLoadingOperationFactory != nullptr) {
        if (auto hideLoading = HideLoadingOperationFactory->Create()) {
            hideLoading->Execute();
        }
    }
    if (const auto& module = GetModule()) {
        module->OnShowed();
    }
}

void ResultScreenModuleUiBase::OnRequestLevelRestart() {
    HideResultScreenModule();
}

void ResultScreenModuleUiBase::OnRequestReturnToMenuEvent() {
    // If this event arrives after EndResultScreen has already asked for the hide, m_hideRequested
    // turns the call into a no-op.
    HideResultScreenModule();
}

void ResultScreenModuleUiBase::OnPanelStartHide(const ui::StartHidePanelSignal& signal) {
    if (signal.PanelId != ui::UIPanels::ResultPanel) {
        return;
    }
    // Dropped before anything else: the result panel is hidden a second time below, and that hide
    // must not advance the queue again.
    m_panelStartHide.Reset();
    const ModuleOperationPtr next = ShowNextScreen(nullptr);
    // No operation means that no module is loading, so the panel's hide simply goes on.
    if (next == nullptr || signal.Command == nullptr) {
        return;
    }
    // The result panel stays up while the next module loads, and goes once that module's show has ended.
    signal.Command->Cancel();
    engine::Handle<ui::UIManager> manager = m_uiManager;
    // The handler has to remove itself, but its id is known only after Add returns, so the id
    // lives in a shared box that is filled in afterwards.
    auto handler = std::make_shared<engine::EventHandlerId>(0);
    // A strong pointer in the handler would make the operation own itself through its Completed
    // event and never be freed.
    std::weak_ptr<framework::ModuleOperation> weakNext = next;
    *handler = next->Completed.Add([manager, handler, weakNext](framework::ICommand&, bool) {
        if (auto operation = weakNext.lock()) {
            operation->Completed.Remove(*handler);
        }
        // The panel goes whatever flag the operation completed with, so a failed show does not
        // leave it up.
        if (manager) {
            manager->HidePanel(ui::UIPanels::ResultPanel);
        }
    });
}

void ResultScreenModuleUiBase::OnStartModuleHide(const framework::HideModuleSignal& signal) {
    // The hiding module's own (type) name, under which a module step's module is shown and found.
    if (!m_currentResultScreenItem || m_currentResultScreenItem->m_resultType != ItemType::Module ||
        signal.ModuleName != m_currentResultScreenItem->m_moduleName) {
        return;
    }
    // Must come before the next step, which may subscribe this same hook for another module; a
    // reset afterwards would drop the new wait.
    m_moduleHide.Reset();
    // The hide is passed on so that the next step can chain to it.
    ShowNextScreen(signal.Operation);
}

void ResultScreenModuleUiBase::OnUiPanelHide(const std::string& panelId) {
    // The event reports other panels too, so the id must match the current step's. A reference
    // without a panel id matches nothing.
    if (!m_currentResultScreenItem || m_currentResultScreenItem->m_resultType != ItemType::UiPanel ||
        m_currentResultScreenItem->m_panelReference.PanelId() != panelId) {
        return;
    }
    // The old wait ends first, because the next step may be a panel that sets a wait of its own.
    StopWaitingForPanelHide();
    OnPanelStepHidden(panelId);
}

void ResultScreenModuleUiBase::OnPanelStepHidden(const std::string&) {
    ShowNextScreen(nullptr);
}

// May be called with no wait open: the id is then 0 and nothing is removed.
void ResultScreenModuleUiBase::StopWaitingForPanelHide() {
    if (m_uiManager && m_panelHideHandler != 0) {
        m_uiManager->EventPanelHide.Remove(m_panelHideHandler);
    }
    m_panelHideHandler = 0;
}

void ResultScreenModuleUiBase::EndResultScreen() {
    engine::Log::Info("Queue 0 ");
    // The module's hide is requested before the game is sent home.
    HideResultScreenModule();
    if (LevelExit != nullptr) {
        LevelExit->OnReturnToMenu();
    } else {
        engine::Log::Warning(TypeName() + ": the result screen has ended, but no level exit is bound");
    }
}

void ResultScreenModuleUiBase::HideResultScreenModule() {
    const auto& module = GetModule();
    // A call made before the module counts as shown does nothing and leaves m_hideRequested false,
    // so a later call can still hide it.
    if (m_hideRequested || module == nullptr || !module->IsShowed().Value() || ModulesController == nullptr) {
        return;
    }
    m_hideRequested = true;
    ModulesController->HideModule(ResultScreenModule::ModuleName);
}

} // namespace rewards
