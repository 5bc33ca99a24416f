/*
 * Asks for the message ad after a short delay in unscaled time, so that a paused game does not
 * hold it back, and closes it on disable.
 */
#include "publisher/adapter/GetWeaponMsg.h"

#include "publisher/adapter/TQZXManager.h"

namespace publisher {

void GetWeaponMsg::OnEnable() {
    Invoke([this] { InvokeShowMsg(); }, 0.2f, engine::TimeKind::Unscaled);
}

void GetWeaponMsg::OnDisable() {
    // The component's pending calls stop with it.
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OnHideMSG("load_msg");
    }
}

void GetWeaponMsg::InvokeShowMsg() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OnShowMSG("load_msg");
    }
}

} // namespace publisher
