/*
 * Puts the start-up installers into the project context and binds the loading controllers.
 * ProjectContextRegistration adds the handler, the handler fills and sorts the context's installer
 * lists, and InstallBindings runs later, when the context reaches the instance the handler
 * inserted.
 */
#include "framework/bootstrap/CoreLoadingInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/bootstrap/CoreLoaderConfigs.h"
#include "framework/bootstrap/OrderExtension.h"
#include "framework/loading/AppSubLoadersController.h"
#include "framework/loading/StartupOutcome.h"
#include "framework/loading/WaitersController.h"

namespace framework {

void CoreLoadingInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<IWaitersController>().To<WaitersController>().AsSingle().NonLazy();
    container.Bind<AppSubLoadersController>().AsSingle().NonLazy();
    container.Bind<StartupOutcome>().AsSingle();
    // The id tells this flag apart from other bool bindings; the bound value is false.
    container.Bind<bool>()
        .WithId(WaitersController::AUTO_START_WAITERS_ID)
        .FromInstance(std::make_shared<bool>(false));
}

void CoreLoadingInstaller::ProjectContextRegistration(engine::ProjectContext& context) {
    context.AddPreInstallHandler(&CoreLoadingInstaller::OnPreInstallProjectContext);
}

void CoreLoadingInstaller::OnPreInstallProjectContext(engine::ProjectContext& context) {
    auto& installers = context.Installers();
    // Both inserts go to the front, so the later one leads: the list becomes CoreInstaller,
    // CoreLoadingInstaller, then whatever was there before.
    installers.insert(installers.begin(), std::make_shared<CoreLoadingInstaller>());
    installers.insert(installers.begin(), std::make_shared<CoreInstaller>());

    const auto coreLoaderConfigs = CoreLoaderConfigs::Load();
    // Without the asset the two installers above stay in place, but neither list below is extended
    // or sorted.
    if (!coreLoaderConfigs) {
        return;
    }
    auto& assetInstallers = context.AssetInstallers();
    assetInstallers.push_back(coreLoaderConfigs);
    OrderExtension::Sort(assetInstallers);
    // The framework's installers come as installer assets rather than object templates, so they join
    // the context's own component installers.
    auto& componentInstallers = context.ComponentInstallers();
    for (const auto& installer : coreLoaderConfigs->TemplateInstallers()) {
        if (installer) {
            componentInstallers.push_back(installer);
        }
    }
    // The sort is stable, so an added installer stays behind existing ones of equal order, while
    // one of order -10 moves ahead of those that count as 0.
    OrderExtension::Sort(componentInstallers);
}

} // namespace framework
