/*
 * Performs one blocking HTTP request through libcurl and reports every outcome, failures included,
 * as a WebResponse. Perform builds the header list, configures an easy handle and gives libcurl a
 * Transfer on its own stack, which WriteBody fills and Progress reads while the request runs. The
 * library must have been initialised before that.
 */
#include "engine/web/CurlTransfer.h"

#include <curl/curl.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine {
namespace {

// State shared between Perform and the libcurl callbacks. The pointers borrow Perform's arguments,
// which stay alive because the transfer blocks until it ends.
struct Transfer {
    const WebRequest* request = nullptr;
    const std::function<bool()>* shouldAbort = nullptr;
    std::string body;
    bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit. With a limit of 100 and 90
    // bytes held, a chunk of 20 is refused whole, while a chunk of 10 still fits.
    if (transfer.body.size() + bytes > transfer.request->maxResponseBytes) {
        transfer.tooLarge = true;
        // Returning fewer bytes than were offered makes libcurl abort with a write error; the flag
        // lets Perform tell this case apart.
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    // A non-zero result makes libcurl abort the transfer. That code is not listed in ErrorOf, so
    // it ends up as Other.
    return (*transfer.shouldAbort)() ? 1 : 0;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

WebResponse Failure(WebError error, std::string message) {
    WebResponse response;
    response.error = error;
    response.errorMessage = std::move(message);
    return response;
}

// WebClient reads Connection as a sign that the network is not reachable, so adding a code to that
// group also changes what it reports as reachability.
WebError ErrorOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return WebError::Timeout;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return WebError::Connection;
    default:
        return WebError::Other;
    }
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

void CurlTransfer::InitialiseLibrary() {
    static std::once_flag once;
    // May be called for each client that is created; only the first call reaches libcurl.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

WebResponse CurlTransfer::Perform(const WebRequest& request, const std::function<bool()>& shouldAbort) {
    // Declared before the easy handle so that it is destroyed after it: libcurl does not copy the
    // list and needs it for the whole transfer.
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const auto& [name, value] : request.headers) {
        // A line break would let a value smuggle extra headers or a second request.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) {
            return Failure(WebError::Other, "WebClient: header '" + name + "' of " +
                                                LoggableAddress(request.url) +
                                                " is empty or holds a line break");
        }
        const std::string line = name + ": " + value;
        curl_slist* extended = curl_slist_append(headers.get(), line.c_str());
        // On failure the old list is untouched and still owned by headers, so returning frees it.
        if (extended == nullptr) {
            return Failure(WebError::Other,
                           "WebClient: out of memory building headers for " + LoggableAddress(request.url));
        }
        // The returned pointer heads the same list, so ownership is released first; a plain reset
        // would free the nodes just extended.
        static_cast<void>(headers.release());
        headers.reset(extended);
    }

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        return Failure(WebError::Other,
                       "WebClient: could not start a transfer for " + LoggableAddress(request.url));
    }
    Transfer transfer{&request, &shouldAbort, {}, false};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so they need the same restriction, or an answer could lead to
    // another kind of protocol.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which does not work well with transfers on a
    // worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A proxy from the environment never sits between us and this machine.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Progress reporting is off by default; without this line Progress would not be called and
    // shouldAbort would have no effect.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (request.timeoutSeconds > 0.0) {
        // Rounds up because libcurl takes 0 as no timeout: 0.0004 seconds becomes 1 ms instead of
        // 0. A request with a timeout of zero or less sets no limit here.
        const auto milliseconds = static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0));
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, milliseconds);
    }
    if (request.method == WebMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl keeps only this pointer, so the request body must stay unchanged until the
        // transfer ends. The explicit size lets it contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = curl_easy_perform(handle);
    // Tested before the result code, since the refused write also makes the transfer fail and
    // would otherwise be reported as a generic error.
    if (transfer.tooLarge) {
        return Failure(WebError::Other, "WebClient: answer of " + LoggableAddress(request.url) + " exceeds " +
                                            std::to_string(request.maxResponseBytes) + " bytes");
    }
    if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every error, so the general text for the code
        // stands in.
        const std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return Failure(ErrorOf(code), "WebClient: " + LoggableAddress(request.url) + ": " + detail);
    }

    WebResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.body = std::move(transfer.body);
    // Runs after redirects, so this is the final status. A 404 is marked HttpStatus but keeps its
    // code and body for the caller.
    if (response.statusCode < 200 || response.statusCode > 299) {
        response.error = WebError::HttpStatus;
        response.errorMessage =
            "WebClient: " + LoggableAddress(request.url) + " answered " + std::to_string(response.statusCode);
    }
    return response;
}

} // namespace engine
