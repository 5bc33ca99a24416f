/*
 * Gathers the framework's shared bindings by passing one container through a series of helpers,
 * keeping no state of its own. LoaderConfigs calls it as its last step, after the modules have
 * bound theirs.
 */
#include "framework/bootstrap/MetaCoreInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/assets/AssetsBindings.h"
#include "framework/data/DataBindings.h"
#include "framework/loading/ModulesAppSubLoader.h"
#include "framework/modules/ModulesBindings.h"

namespace framework {

void MetaCoreInstaller::InstallBindings(engine::DiContainer& container) {
    DataBindings::BindDataModels(container);
    container.Bind<IAppSubLoader>().To<ModulesAppSubLoader>().AsCached();
    DataBindings::BindCommandFactories(container);
    ModulesBindings::BindLoadCommandFactories(container);
    ModulesBindings::BindOperationFactories(container);
    ModulesBindings::DeclareSignals(container);
    AssetsBindings::BindAssetsProvider(container);
    AssetsBindings::BindPreloadCommandFactory(container);
    // The proxies go in last, when the modules' own bindings are already in the container.
    AdsInstaller::InstallProxy(container);
    AnalyticsInstaller::InstallProxy(container);
}

} // namespace framework
