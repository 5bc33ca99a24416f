/*
 * Deactivates its own object on enable when the core reports the matching channel; without a core
 * the object stays shown.
 */
#include "publisher/adapter/OppoSd.h"

#include "engine/core/GameObject.h"
#include "publisher/sdk/core/CoreManager.h"

namespace publisher {

void OppoSd::OnEnable() {
    zx::CoreManager* core = zx::CoreManager::Instance();
    if (core != nullptr && core->GetChannel() == kChannel) {
        GetGameObject().SetActive(false);
    }
}

} // namespace publisher
