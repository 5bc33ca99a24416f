#include "publisher/sdk/market/MarketManager.h"

#include "engine/core/Transform.h"
#include "publisher/sdk/extend/Sys.h"
#include "publisher/sdk/market/MarketAndroid.h"

namespace zx {

std::unique_ptr<MarketBase> MarketManager::CreatePlatform() {
    return std::make_unique<MarketAndroid>(PublisherRuntime::Current()->Bridge());
}

void MarketManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    // Every loaded root stands in for the canvases: the panel is found wherever it lives.
    for (engine::Transform* root : engine::FindObjectsOfType<engine::Transform>(true)) {
        if (root->Parent() != nullptr) {
            continue;
        }
        if (engine::Transform* panel = extend::Sys::FindChild(*root, "ExitPanel")) {
            panel->GetGameObject().SetActive(true);
        }
    }
}

} // namespace zx
