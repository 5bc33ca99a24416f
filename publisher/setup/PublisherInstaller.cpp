#include "publisher/setup/PublisherInstaller.h"

#include "engine/di/DiContainer.h"
#include "publisher/adapter/NoAdsChannel.h"
#include "publisher/setup/AdapterSpawner.h"
#include "publisher/simulated/RecordingAnalyticsSdk.h"

namespace publisher {

void PublisherInstaller::InstallBindings(engine::DiContainer& container) {
    NoAdsChannel::Bind(container);
    // The error reporter on the adapter sends to the analytics SDK; on the desktop a recording stand-in.
    container.Bind<IAnalyticsSdk>().To<RecordingAnalyticsSdk>().AsSingle();
    container.Bind<engine::IInitializable>().FromInstance(
        std::make_shared<AdapterSpawner>(container.weak_from_this()));
}

} // namespace publisher
