/*
 * Picks the next result screen step by level outcome, taking steps off the queue until one is
 * shown or the queue is empty, which ends the screen.
 */
#include "rewards/result/ResultScreenModuleUi.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultScreenModuleUi>("ResultScreenModuleUi")
                       .FullName("Quarn.ResultScreen.ResultScreenModuleUi")
                       .Base<ResultScreenModuleUiBase>();

} // namespace

ResultScreenModuleUiBase::ModuleOperationPtr
ResultScreenModuleUi::ShowNextScreen(HideOperationPtr hideModuleOperation) {
    const std::shared_ptr<game::SessionArgs> args = Args();
    const bool isWin = args != nullptr && args->IsWin;
    while (!m_screenQueue.empty()) {
        const Item& item = TakeNextItem();
        // Without a level result the level counts as lost. After a win, a step with only
        // m_onDefeat set gives false on both sides and is passed over.
        if (!((item.m_onWin && isWin) || (item.m_onDefeat && !isWin))) {
            engine::Log::Info("Not show  " + item.ToString());
            m_currentResultScreenItem.reset();
            // Steps after a passed-over one are shown on their own, not chained to the hide.
            hideModuleOperation = nullptr;
            continue;
        }
        engine::Log::Info("ShowNextScreen " + item.ToString());
        switch (item.m_resultType) {
        case ItemType::Module:
            if (ModuleOperationPtr operation = TryShowModuleStep(hideModuleOperation)) {
                return operation;
            }
            // A refused module leaves the hide unused, so the next step can still chain to it.
            continue;
        case ItemType::UiPanel:
            ShowUiPanelStep(nullptr);
            return nullptr;
        case ItemType::Result:
            return ShowResultStep(hideModuleOperation);
        case ItemType::Undefined:
            continue;
        }
    }
    EndResultScreen();
    return nullptr;
}

} // namespace rewards
