/*
 * Sets up analytics in two steps: one binds the basic service and its log forwarder, the other
 * wraps the service in a proxy.
 */
#include "framework/analytics/AnalyticsInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/analytics/AnalyticsLogForwarder.h"
#include "framework/analytics/QuarnAnalitycsDummy.h"
#include "framework/analytics/QuarnAnalyticsProxy.h"

namespace framework {

void AnalyticsInstaller::InstallDummy(engine::DiContainer& container) {
    container.Bind<IAnalytics>().To<QuarnAnalitycsDummy>().AsCached();
    // Nothing here requests the forwarder, so NonLazy has it created anyway.
    container.BindInterfacesTo<AnalyticsLogForwarder>().AsSingle().NonLazy();
}

void AnalyticsInstaller::InstallProxy(engine::DiContainer& container) {
    container.Decorate<IAnalytics>().With<QuarnAnalyticsProxy>();
}

} // namespace framework
