#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An address as a log line may show it: scheme, host, port and path, without the user part, the
/// query or the fragment, which may carry tokens and user data.
std::string LoggableAddress(std::string_view url);

/// The HTTP verbs the game sends.
enum class WebMethod { Get, Post };

/// What to send: method, address, headers, body and how long to wait.
struct WebRequest {
    WebMethod method = WebMethod::Get;
    /// http:// or https:// only; other schemes fail without touching anything.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent only with Post.
    std::string body;
    /// Whole transfer limit in seconds; 0 or less waits without limit.
    double timeoutSeconds = 10.0;
    /// A larger answer fails rather than filling memory.
    std::size_t maxResponseBytes = 16u * 1024u * 1024u;

    static WebRequest Get(std::string url, double timeoutSeconds = 10.0) {
        WebRequest request;
        request.url = std::move(url);
        request.timeoutSeconds = timeoutSeconds;
        return request;
    }

    static WebRequest Post(std::string url, std::string body, double timeoutSeconds = 10.0) {
        WebRequest request;
        request.method = WebMethod::Post;
        request.url = std::move(url);
        request.body = std::move(body);
        request.timeoutSeconds = timeoutSeconds;
        return request;
    }
};

} // namespace engine
