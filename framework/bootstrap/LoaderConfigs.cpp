#include "framework/bootstrap/LoaderConfigs.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "framework/bootstrap/BuiltInResource.h"
#include "framework/bootstrap/ConfigsInstaller.h"
#include "framework/bootstrap/MetaCoreInstaller.h"
#include "framework/bootstrap/OrderExtension.h"
#include "framework/bootstrap/SelfBinding.h"

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<LoaderConfigs>("LoaderConfigs").Base<engine::ConfigAsset>().Interface<IOrder>();
}

void LoaderConfigs::InstallBindings(engine::DiContainer& container) {
    BindSelfInstance(container, *this, "LoaderConfigs: InstallBindings");
    MetaCoreInstaller().InstallBindings(container);
}

std::shared_ptr<LoaderConfigs> LoaderConfigs::Load() {
    return LoadBuiltInResource<LoaderConfigs>("LoaderConfigs", true);
}

void LoaderConfigs::ProjectContextRegistration(engine::ProjectContext& context) {
    context.AddPreInstallHandler(&LoaderConfigs::OnPreInstallProjectContext);
}

void LoaderConfigs::OnPreInstallProjectContext(engine::ProjectContext& context) {
    auto& installers = context.AssetInstallers();
    if (auto loaderConfigs = Load()) {
        installers.insert(installers.begin(), std::move(loaderConfigs));
    }
    if (auto configsInstaller = LoadBuiltInResource<ConfigsInstaller>("ConfigsInstaller", false)) {
        installers.push_back(std::move(configsInstaller));
    }
    OrderExtension::Sort(installers);
}

} // namespace framework
