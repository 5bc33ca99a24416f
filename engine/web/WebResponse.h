#pragma once

#include <string>

namespace engine {

/// Why a request did not succeed.
enum class WebError {
    None,
    /// The time limit ran out.
    Timeout,
    /// The host could not be resolved or reached.
    Connection,
    /// The server answered with a status outside 200..299; the body is kept.
    HttpStatus,
    /// Anything else: bad address or scheme, certificate, oversized answer, bad header.
    Other,
};

/// The outcome of one request as the main thread receives it.
struct WebResponse {
    /// 0 when no answer arrived.
    long statusCode = 0;
    std::string body;
    WebError error = WebError::None;
    /// Human-readable cause; empty on success.
    std::string errorMessage;

    bool Succeeded() const { return error == WebError::None; }
};

} // namespace engine
