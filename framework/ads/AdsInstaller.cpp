#include "framework/ads/AdsInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/l10n/Localization.h"
#include "framework/ads/QuarnAdsProxy.h"
#include "framework/ads/QuarnAdsSimulator.h"
#include "framework/analytics/IAnalytics.h"

namespace framework {

void AdsInstaller::InstallSimulator(engine::DiContainer& container) {
    container.Bind<QuarnAdsSimulationConfig>()
        .FromInstance(std::make_shared<QuarnAdsSimulationConfig>())
        .AsCached();
    container.Bind<IAds>().To<QuarnAdsSimulator>().AsCached();
}

void AdsInstaller::InstallProxy(engine::DiContainer& container) {
    container.Decorate<IAds>().With<QuarnAdsProxy>();
}

} // namespace framework
