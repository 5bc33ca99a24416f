/*
 * Opens the message ad on enable and closes it on disable, doing nothing while no adapter exists.
 */
#include "publisher/adapter/ShowOrHideBanner.h"

#include "publisher/adapter/TQZXManager.h"

namespace publisher {

void ShowOrHideBanner::OnEnable() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OnShowMSG("load_msg");
    }
}

void ShowOrHideBanner::OnDisable() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OnHideMSG("load_msg");
    }
}

} // namespace publisher
