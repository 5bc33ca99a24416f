#include "framework/bootstrap/MetaCoreInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/bootstrap/AutoBindDataModels.h"
#include "framework/loading/ModulesAppSubLoader.h"

namespace framework {

void MetaCoreInstaller::InstallBindings(engine::DiContainer& container) {
    AutoBindDataModels::BindAll(container);
    container.Bind<IAppSubLoader>().To<ModulesAppSubLoader>().AsCached();
    AdsInstaller::InstallProxy(container);
    AnalyticsInstaller::InstallProxy(container);
}

} // namespace framework
