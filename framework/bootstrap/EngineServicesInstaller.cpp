#include "framework/bootstrap/EngineServicesInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/utils/PlatformDeviceScreen.h"

namespace framework {

void EngineServicesInstaller::InstallBindings(engine::DiContainer& container) {
    if (m_platform) {
        container.Bind<engine::Platform>().FromInstance(m_platform);
        container.Bind<IDeviceScreen>().To<PlatformDeviceScreen>().AsSingle();
    }
    if (m_webClient) {
        container.Bind<engine::WebClient>().FromInstance(m_webClient);
    }
    if (m_store) {
        container.Bind<engine::KeyValueStore>().FromInstance(m_store);
    }
}

} // namespace framework
