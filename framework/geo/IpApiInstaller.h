#pragma once

#include "engine/di/Installer.h"
#include "framework/geo/IpApiConfig.h"

#include <memory>

namespace framework {

/// Binds the geo lookup: its settings, the service and its start-up gate.
class IpApiInstaller : public engine::ComponentInstaller {
public:
    explicit IpApiInstaller(std::shared_ptr<IpApiConfig> ipApiConfig)
        : m_ipApiConfig(std::move(ipApiConfig)) {}
    void InstallBindings(engine::DiContainer& container) override;

private:
    std::shared_ptr<IpApiConfig> m_ipApiConfig;
};

} // namespace framework
