/*
 * Binds a list of configuration assets into a container, each under its concrete type as found in
 * the type registry. Read fills the list from the asset's fields, and the static InstallBindings
 * also accepts a list from elsewhere.
 */
#include "framework/bootstrap/ConfigsInstaller.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/log/Log.h"

#include <typeindex>

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<ConfigsInstaller>("ConfigsInstaller").Base<engine::ConfigAsset>();
}

void ConfigsInstaller::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_configs", m_configs);
}

void ConfigsInstaller::InstallBindings(engine::DiContainer& container,
                                       const std::vector<std::shared_ptr<engine::ConfigAsset>>& configs) {
    for (const auto& config : configs) {
        if (!config) {
            continue;
        }
        // Dereferencing inside typeid yields the object's dynamic type, so a derived asset is
        // looked up as itself and not as ConfigAsset.
        const engine::TypeInfo* type =
            engine::TypeRegistry::Instance().Find(std::type_index(typeid(*config)));
        if (type == nullptr) {
            engine::Log::Error("ConfigsInstaller: InstallBindings: '" + config->Name() +
                               "' is of an unregistered type; not bound");
            continue;
        }
        // Points at the whole object, as its runtime type.
        container.BindInterfacesAndSelfToInstance(
            *type, std::shared_ptr<void>(config, dynamic_cast<void*>(config.get())));
        // The cast shares ownership with the asset and gives null for one that takes no
        // dependencies, which is then bound but not queued.
        if (auto injectable = std::dynamic_pointer_cast<engine::IInjectable>(config)) {
            container.QueueForInject(injectable);
        }
    }
}

} // namespace framework
