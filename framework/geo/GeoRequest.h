#pragma once

#include "engine/web/WebClient.h"
#include "framework/geo/GeoData.h"
#include "framework/geo/IpApiConfig.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace framework {

/// One geo lookup: attempts until one answers with a 2xx JSON object, at most RequestTryCount retries,
/// then the default answer. Every ending calls the response, so the lookup always ends.
class GeoRequest : public std::enable_shared_from_this<GeoRequest> {
public:
    using Response = std::function<void(const GeoData&)>;
    /// Received bodies are logged up to this many characters.
    static constexpr std::size_t kLoggedBodyLength = 256;

    GeoRequest(std::shared_ptr<const IpApiConfig> config, std::shared_ptr<engine::WebClient> webClient,
               Response response);
    ~GeoRequest();

    /// Starts one attempt.
    void Request();

private:
    void OnAttemptDone(const engine::WebResponse& reply);
    void Fail(const std::string& reason);

    std::shared_ptr<const IpApiConfig> m_config;
    std::shared_ptr<engine::WebClient> m_webClient;
    /// The fallback answer.
    GeoData m_geoData;
    Response m_response;
    /// Attempts started so far.
    std::uint32_t m_requestIndex = 0;
    std::shared_ptr<engine::WebRequestHandle> m_attempt;
};

} // namespace framework
