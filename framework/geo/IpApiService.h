#pragma once

#include "engine/di/Dependencies.h"
#include "engine/web/WebClient.h"
#include "framework/geo/GeoData.h"
#include "framework/geo/GeoRequest.h"
#include "framework/geo/IpApiConfig.h"

#include <functional>
#include <memory>

namespace framework {

/// Asks the geo service which consent regime applies and keeps the last answer.
class IpApiService {
public:
    using InjectDeps = engine::Deps<engine::Dep<IpApiConfig>, engine::OptionalDep<engine::WebClient>>;
    void Inject(std::shared_ptr<IpApiConfig> config, std::shared_ptr<engine::WebClient> webClient);

    /// The last answer; the defaults until one arrives.
    const framework::GeoData& GeoData() const { return m_geoData; }
    /// The device reports some network.
    bool HasInternet() const { return m_webClient && m_webClient->HasInternet(); }

    /// Starts one lookup; its answer is stored, then given to the response when set.
    void GeoDataRequest(std::function<void(const framework::GeoData&)> response);

private:
    std::shared_ptr<IpApiConfig> m_config;
    std::shared_ptr<engine::WebClient> m_webClient;
    framework::GeoData m_geoData;
    std::shared_ptr<GeoRequest> m_request;
};

} // namespace framework
