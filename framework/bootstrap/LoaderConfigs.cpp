/*
 * Loads the list of module configs and turns it into container bindings. The pre-install handler
 * loads the asset and sorts it into the context's asset installers; Read fills the main config and
 * the list and reports gaps; InstallBindings then binds the asset, the module system, the modules
 * and finally the shared services. The order of those steps matters, because later ones may rely
 * on what earlier ones bound.
 */
#include "framework/bootstrap/LoaderConfigs.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "framework/bootstrap/BuiltInResource.h"
#include "framework/bootstrap/ConfigsInstaller.h"
#include "framework/bootstrap/MetaCoreInstaller.h"
#include "framework/bootstrap/OrderExtension.h"
#include "framework/bootstrap/SelfBinding.h"
#include "framework/modules/LoadingModuleConfig.h"
#include "framework/modules/ModulesBindings.h"

#include <algorithm>

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<LoaderConfigs>("LoaderConfigs")
                              .Base<engine::ConfigAsset>()
                              .Interface<IOrder, ILoaderConfigs>();
}

void LoaderConfigs::InstallBindings(engine::DiContainer& container) {
    BindSelfInstance(container, *this, "LoaderConfigs: InstallBindings");
    // The interface is bound to this same object, sharing its ownership. With no shared owner,
    // BindSelfInstance has already logged the error and only this binding is skipped.
    if (std::shared_ptr<LoaderConfigs> self = weak_from_this().lock()) {
        container.Bind<ILoaderConfigs>().FromInstance(std::static_pointer_cast<ILoaderConfigs>(self));
    }
    ModulesBindings::BindModuleSystem(container);
    // Every module's config assets are bound before any module installer runs, so installers may use them.
    for (const auto& config : m_configs) {
        if (config) {
            config->InstallConfigs(container);
        }
    }
    for (const auto& config : m_configs) {
        if (config) {
            config->InstallBindings(container);
        }
    }
    for (const auto& config : m_configs) {
        if (config) {
            container.QueueForInject(config);
        }
    }
    // This installer holds no state, so a temporary is enough.
    MetaCoreInstaller().InstallBindings(container);
}

void LoaderConfigs::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_mainModuleConfig", m_mainModuleConfig);
    context.ReadField(fields, "m_configs", m_configs);
    // Either gap leaves start-up with no module to show; said here, where the file is known.
    if (m_mainModuleConfig == nullptr) {
        context.FieldError("m_mainModuleConfig", "no main module config: start-up will show no module");
    }
    // The membership test runs only when a main config was read, so a missing one is reported
    // once. It compares pointers: a separate config object with equal contents does not count as
    // listed.
    if (m_configs.empty()) {
        context.FieldError("m_configs", "lists no module config: no module can load");
    } else if (m_mainModuleConfig != nullptr &&
               std::find(m_configs.begin(), m_configs.end(), m_mainModuleConfig) == m_configs.end()) {
        context.FieldError("m_mainModuleConfig", "the main module config is not among m_configs");
    }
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
        // At the front, it stays ahead of other installers of order -50 after the stable sort.
        installers.insert(installers.begin(), std::move(loaderConfigs));
    }
    // Optional, unlike LoaderConfigs: the flag is false here, and a null result just adds nothing.
    if (auto configsInstaller = LoadBuiltInResource<ConfigsInstaller>("ConfigsInstaller", false)) {
        installers.push_back(std::move(configsInstaller));
    }
    // Both this handler and CoreLoadingInstaller's sort the whole list, so CoreLoaderConfigs
    // (-100) ends up before LoaderConfigs (-50) whichever handler ran first.
    OrderExtension::Sort(installers);
}

} // namespace framework
