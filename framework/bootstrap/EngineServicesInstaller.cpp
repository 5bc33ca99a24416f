#include "framework/bootstrap/EngineServicesInstaller.h"

#include "engine/di/DiContainer.h"

namespace framework {

void EngineServicesInstaller::InstallBindings(engine::DiContainer& container) {
    if (m_platform) {
        container.Bind<engine::Platform>().FromInstance(m_platform);
    }
    if (m_webClient) {
        container.Bind<engine::WebClient>().FromInstance(m_webClient);
    }
    if (m_store) {
        container.Bind<engine::KeyValueStore>().FromInstance(m_store);
    }
}

} // namespace framework
