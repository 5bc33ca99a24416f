/*
 * Passes the question on to the adapter's GetChannel(), looking the adapter up on each call, so
 * the answer changes once an adapter appears. The container shares one instance among its users.
 */
#include "publisher/adapter/NoAdsChannel.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "publisher/adapter/TQZXManager.h"

namespace publisher {

bool NoAdsChannel::IsNoAdsChannel() const {
    const TQZXManager* adapter = TQZXManager::Instance();
    if (adapter == nullptr) {
        engine::Log::Warning("NoAdsChannel::IsNoAdsChannel: no publisher adapter exists; ads are assumed");
        return false;
    }
    return adapter->GetChannel();
}

void NoAdsChannel::Bind(engine::DiContainer& container) {
    container.Bind<ui::INoAdsChannel>().To<NoAdsChannel>().AsSingle();
}

} // namespace publisher
