#pragma once

#include "engine/di/Installer.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/web/WebClient.h"

#include <memory>

namespace framework {

/// Binds the engine services the executable made (the platform, the web client, the device store) into
/// the application-wide context, where the framework's services find them (the screen watcher reads the
/// platform through IDeviceScreen); null ones are left out.
class EngineServicesInstaller : public engine::Installer {
public:
    EngineServicesInstaller(std::shared_ptr<engine::Platform> platform,
                            std::shared_ptr<engine::WebClient> webClient,
                            std::shared_ptr<engine::KeyValueStore> store = nullptr)
        : m_platform(std::move(platform)), m_webClient(std::move(webClient)), m_store(std::move(store)) {}

    void InstallBindings(engine::DiContainer& container) override;

private:
    std::shared_ptr<engine::Platform> m_platform;
    std::shared_ptr<engine::WebClient> m_webClient;
    std::shared_ptr<engine::KeyValueStore> m_store;
};

} // namespace framework
