#include "publisher/setup/PublisherInstaller.h"

#include "engine/di/DiContainer.h"
#include "publisher/adapter/NoAdsChannel.h"
#include "publisher/setup/AdapterSpawner.h"

namespace publisher {

void PublisherInstaller::InstallBindings(engine::DiContainer& container) {
    NoAdsChannel::Bind(container);
    container.Bind<engine::IInitializable>().FromInstance(
        std::make_shared<AdapterSpawner>(container.weak_from_this()));
}

} // namespace publisher
