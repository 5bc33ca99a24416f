/*
 * Binds the geo settings, the service and the start-up gate as a set: without a config none of
 * them is bound, so no gate waits for a lookup.
 */
#include "framework/geo/IpApiInstaller.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/geo/IpApiService.h"
#include "framework/geo/IpApiWaiter.h"

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<IpApiInstaller>("IpApiInstaller").Base<ConfigComponentInstaller>();
}

void IpApiInstaller::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_ipApiConfig", m_ipApiConfig);
    // Reported while the asset is read, but the installer stays usable; InstallBindings checks
    // again.
    if (!m_ipApiConfig) {
        context.FieldError("m_ipApiConfig", "no IpApiConfig is set; the geo lookup will not be bound");
    }
}

void IpApiInstaller::InstallBindings(engine::DiContainer& container) {
    if (!m_ipApiConfig) {
        engine::Log::Error("IpApiInstaller '" + Name() +
                           "': InstallBindings: no IpApiConfig is set; the geo lookup is not bound");
        return;
    }
    // The lookup result is dereferenced unchecked, which relies on IpApiConfig having been
    // registered by the static in its own source file.
    container.BindInterfacesAndSelfToInstance(*engine::TypeRegistry::Instance().Find<IpApiConfig>(),
                                              m_ipApiConfig);
    container.QueueForInject(m_ipApiConfig);
    // A single service is shared, so the answer the gate waited for is the one other users read.
    container.Bind<IpApiService>().AsSingle();
    container.Bind<IWaiter>().To<IpApiWaiter>().AsCached();
}

} // namespace framework
