/*
 * Wraps each lookup in a new GeoRequest and remembers its answer.
 */
#include "framework/geo/IpApiService.h"

namespace framework {

void IpApiService::Inject(std::shared_ptr<IpApiConfig> config, std::shared_ptr<engine::WebClient> webClient) {
    m_config = std::move(config);
    m_webClient = std::move(webClient);
}

void IpApiService::GeoDataRequest(std::function<void(const framework::GeoData&)> response) {
    // Replacing m_request lets go of the previous lookup, whose destructor cancels a running
    // attempt.
    m_request = std::make_shared<GeoRequest>(
        m_config, m_webClient, [this, response = std::move(response)](const framework::GeoData& answer) {
            // Stored first, so the response already sees it through GeoData().
            m_geoData = answer;
            if (response) {
                response(answer);
            }
        });
    m_request->Request();
}

} // namespace framework
