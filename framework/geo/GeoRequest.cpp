/*
 * Runs one geo lookup as a chain of attempts. Request sends, OnAttemptDone judges the reply, and
 * Fail either calls Request again or gives up with the default answer. The object must be owned by
 * a std::shared_ptr, because replies reach it through a weak pointer.
 */
#include "framework/geo/GeoRequest.h"

#include "engine/log/Log.h"

namespace framework {

namespace {
/// Only an encrypted endpoint is asked, since the answer decides which consent the player sees; plain
/// HTTP is allowed to this machine alone (its traffic never leaves it).
bool IsAllowedUrl(const std::string& url) {
    // The colon or slash after the local host is part of each prefix; without it, a remote host
    // whose name merely begins with "localhost" would pass too.
    return url.starts_with("https://") || url.starts_with("http://127.0.0.1:") ||
           url.starts_with("http://127.0.0.1/") || url.starts_with("http://localhost:") ||
           url.starts_with("http://localhost/");
}
} // namespace

GeoRequest::GeoRequest(std::shared_ptr<const IpApiConfig> config,
                       std::shared_ptr<engine::WebClient> webClient, Response response)
    : m_config(std::move(config)), m_webClient(std::move(webClient)), m_response(std::move(response)) {}

GeoRequest::~GeoRequest() {
    if (m_attempt) {
        m_attempt->Cancel();
    }
}

void GeoRequest::Request() {
    ++m_requestIndex;
    const std::string& url = m_config ? m_config->URL() : std::string();
    if (!m_webClient || !IsAllowedUrl(url)) {
        // Retrying cannot cure a bad setup, so the index is moved past the last retry: with 3
        // retries it becomes 4, and Fail goes straight to the default answer.
        m_requestIndex = m_config ? static_cast<std::uint32_t>(m_config->RequestTryCount()) + 1 : 1;
        Fail(!m_webClient ? "no web client" : "the geo URL '" + url + "' is not an https:// address");
        return;
    }
    // The pending callback does not keep this object alive; a reply that arrives after its release
    // is dropped.
    std::weak_ptr<GeoRequest> weakSelf = weak_from_this();
    m_attempt = m_webClient->Send(engine::WebRequest::Get(url, m_config->RequestTimeout()),
                                  [weakSelf](const engine::WebResponse& reply) {
                                      if (auto self = weakSelf.lock()) {
                                          self->OnAttemptDone(reply);
                                      }
                                  });
}

void GeoRequest::OnAttemptDone(const engine::WebResponse& reply) {
    // Released before anything else, since Fail may start a retry that stores its own handle here.
    m_attempt.reset();
    if (!reply.Succeeded()) {
        Fail(reply.errorMessage.empty() ? "status " + std::to_string(reply.statusCode) : reply.errorMessage);
        return;
    }
    std::string error;
    std::optional<GeoData> answer = GeoData::Parse(reply.body, error);
    if (!answer) {
        Fail(error);
        return;
    }
    // Set here whatever the body said, as this is the point where an answer is known to come from
    // the service.
    answer->IsInited = true;
    if (m_response) {
        m_response(*answer);
    }
    engine::Log::Info("Received: " + reply.body.substr(0, kLoggedBodyLength));
}

void GeoRequest::Fail(const std::string& reason) {
    engine::Log::Warning("GeoRequest: attempt " + std::to_string(m_requestIndex) + " failed: " + reason);
    const auto retries = m_config ? static_cast<std::uint32_t>(std::max(m_config->RequestTryCount(), 0)) : 0u;
    // With RequestTryCount 3, failures 1 to 3 each start another attempt at once and failure 4
    // ends the lookup. The fallback keeps IsInited false, which tells it from a real answer.
    if (m_requestIndex <= retries) {
        Request();
    } else if (m_response) {
        m_response(m_geoData);
    }
}

} // namespace framework
