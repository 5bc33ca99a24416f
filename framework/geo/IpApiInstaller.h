#pragma once

#include "framework/bootstrap/ConfigComponentInstaller.h"
#include "framework/geo/IpApiConfig.h"

#include <memory>

namespace framework {

/// Binds the geo lookup: its settings, the service and its start-up gate.
class IpApiInstaller : public ConfigComponentInstaller {
public:
    std::shared_ptr<IpApiConfig> m_ipApiConfig;

    void InstallBindings(engine::DiContainer& container) override;
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;
};

} // namespace framework
