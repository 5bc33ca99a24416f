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
}

} // namespace framework
