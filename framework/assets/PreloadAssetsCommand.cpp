/*
 * Subscribes before starting the preload, because the provider may raise its event within that
 * very call.
 */
#include "framework/assets/PreloadAssetsCommand.h"

namespace framework {

void PreloadAssetsCommand::Execute() {
    if (!CheckShared("PreloadAssetsCommand::Execute")) {
        return;
    }
    std::weak_ptr<AbstractCommand> weakSelf = weak_from_this();
    // The id exists only once Add has returned, so the handler reads it through shared storage.
    auto handler = std::make_shared<engine::EventHandlerId>(0);
    *handler = m_assetsProvider->PreloadCompleted.Add([this, weakSelf, handler] {
        if (weakSelf.expired()) {
            return;
        }
        m_assetsProvider->PreloadCompleted.Remove(*handler);
        OnCompleted(true);
    });
    m_assetsProvider->PreloadAssets();
}

} // namespace framework
