/*
 * Hides the loading panel and completes successfully once the awaiter calls back.
 */
#include "framework/modules/HideLoadingOperation.h"

namespace framework {

void HideLoadingOperation::Start() {
    // Held by the callback so the operation outlives the wait.
    std::shared_ptr<AbstractCommand> self = shared_from_this();
    m_uiLoadingAwaiter->Wait([this, self] {
        m_uiManager->HidePanel(ILoadingAwaiter::LoadingPanelId, nullptr, false);
        OnCompleted(true);
    });
}

} // namespace framework
