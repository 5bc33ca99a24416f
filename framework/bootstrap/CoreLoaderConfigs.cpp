/*
 * Registers the asset type, loads it and binds it. Load fetches the built-in resource, Read fills
 * its list of template installers, and InstallBindings puts only the asset itself into the
 * container. The listed installers do not run here: CoreLoadingInstaller's pre-install handler
 * copies them into the context's component installers.
 */
#include "framework/bootstrap/CoreLoaderConfigs.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/bootstrap/BuiltInResource.h"
#include "framework/bootstrap/SelfBinding.h"

namespace framework {

namespace {
const auto installerRegistration =
    engine::TypeRegistration<ConfigComponentInstaller>("ConfigComponentInstaller")
        .Base<engine::ConfigAsset>();
const auto registration = engine::TypeRegistration<CoreLoaderConfigs>("CoreLoaderConfigs")
                              .Base<engine::ConfigAsset>()
                              .Interface<IOrder>();
} // namespace

void CoreLoaderConfigs::InstallBindings(engine::DiContainer& container) {
    // An asset without a std::shared_ptr owner is logged under this place name and stays unbound.
    BindSelfInstance(container, *this, "CoreLoaderConfigs: InstallBindings");
}

void CoreLoaderConfigs::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_templateInstallers", m_templateInstallers);
}

std::shared_ptr<CoreLoaderConfigs> CoreLoaderConfigs::Load() {
    return LoadBuiltInResource<CoreLoaderConfigs>("CoreLoaderConfigs", true);
}

} // namespace framework
