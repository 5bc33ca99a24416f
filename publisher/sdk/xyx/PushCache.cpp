/*
 * Keeps downloaded promotion files on disk under names computed from their URLs, so a later lookup
 * needs no index. Download refuses addresses that are not https, caps the answer's size and passes
 * the answer to Store. Store checks it with Rejection, writes it to a temporary file and renames
 * that to the path CachePath gives. Failures are logged and come back as an empty optional.
 */
#include "publisher/sdk/xyx/PushCache.h"

#include "engine/log/Log.h"
#include "engine/web/WebClient.h"
#include "publisher/sdk/extend/Log.h"

#include <cctype>
#include <fstream>
#include <system_error>

namespace zx {

namespace {

bool StartsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.starts_with(prefix);
}

// Looks only at the leading signature, eight bytes for PNG or three for JPEG; the picture itself
// is not decoded.
bool LooksLikeImage(const std::string& bytes) {
    return StartsWith(bytes, std::string_view("\x89PNG\r\n\x1a\n", 8)) || StartsWith(bytes, "\xFF\xD8\xFF");
}

bool LooksLikeVideo(const std::string& bytes) {
    // An MP4 begins with a box whose four-byte length comes before its type, hence offset 4. The
    // size test runs first because compare throws when the offset lies past the end.
    return bytes.size() >= 12 && bytes.compare(4, 4, "ftyp") == 0;
}

void Warn(const std::string& message) {
    engine::Log::Warning(std::string(extend::Log::Pre) + message);
}

} // namespace

std::int32_t PushCache::UrlHash(std::string_view url) {
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on; signed overflow would be
    // undefined. An empty URL leaves the start value, returned as -2128831035.
    std::uint32_t hash = 2166136261u;
    for (const char c : url) {
        // Without the cast, a byte above 127 could be sign-extended where char is signed and give
        // another hash, and so another file name, on another platform.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

std::filesystem::path PushCache::CachePath(std::string_view url, XYXFileType type) const {
    const bool image = type == XYXFileType::Image;
    // The extension follows the requested type, not the content, so a JPEG is stored as .png too.
    // Names can start with a minus sign, as in "ImageCache/-2128831035.png".
    return m_root / (image ? "ImageCache" : "VideoCache") /
           (std::to_string(UrlHash(url)) + (image ? ".png" : ".mp4"));
}

bool PushCache::EnsureFolders() const {
    std::error_code error;
    for (const char* folder : {"ImageCache", "VideoCache"}) {
        // A folder that already exists is no error, so this can run before each store.
        std::filesystem::create_directories(m_root / folder, error);
        if (error) {
            Warn("PushCache: cannot create '" + (m_root / folder).string() + "': " + error.message());
            return false;
        }
    }
    return true;
}

std::optional<std::string> PushCache::Rejection(const engine::WebResponse& response, XYXFileType type) {
    if (!response.Succeeded() || response.statusCode != 200) {
        return "download error  =>   " + (response.errorMessage.empty()
                                              ? "status " + std::to_string(response.statusCode)
                                              : response.errorMessage);
    }
    const bool image = type == XYXFileType::Image;
    if (response.body.empty()) {
        return image ? std::string("SaveImageCache:data length is 0")
                     : std::string("SaveVideoCache:data length is 0");
    }
    // A picture of exactly 4194304 bytes passes. Download lets one byte more through, so a larger
    // file ends up here at 4194305 bytes.
    if (response.body.size() > (image ? kMaxImageBytes : kMaxVideoBytes)) {
        return "PushCache: the download is larger than a promotion file may be";
    }
    if (image ? !LooksLikeImage(response.body) : !LooksLikeVideo(response.body)) {
        return image ? std::string("PushCache: the download is no picture")
                     : std::string("PushCache: the download is no video");
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> PushCache::Store(const engine::WebResponse& response,
                                                      std::string_view url, XYXFileType type) const {
    if (const std::optional<std::string> why = Rejection(response, type)) {
        Warn(*why);
        return std::nullopt;
    }
    if (!EnsureFolders()) {
        return std::nullopt;
    }
    const std::filesystem::path path = CachePath(url, type);
    std::filesystem::path partial = path;
    // CachePath never yields a name ending in ".part", so a half-written file is not mistaken for
    // a cached one.
    partial += ".part";
    {
        // Truncating discards what an earlier interrupted attempt left. The enclosing braces close
        // the file before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
        if (!out) {
            Warn("PushCache: cannot write '" + partial.string() + "'");
            return std::nullopt;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        Warn("PushCache: cannot keep '" + path.string() + "': " + error.message());
        std::filesystem::remove(partial, error);
        return std::nullopt;
    }
    return path;
}

bool PushCache::IsSecureAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    return true;
}

void PushCache::Download(engine::WebClient& client, const std::string& url, XYXFileType type,
                         std::function<void(std::optional<std::filesystem::path>)> done) const {
    // The address comes from a third party's list: a file it names is fetched over https alone, so
    // nobody on the way can swap what the tile shows.
    if (!IsSecureAddress(url)) {
        Warn("PushCache: a promotion file is fetched over https only; an address " +
             extend::Log::Sized("promotion address", url) + " is refused");
        if (done) {
            done(std::nullopt);
        }
        return;
    }
    engine::WebRequest request = engine::WebRequest::Get(url, 30.0);
    // One byte over the limit is enough to tell an oversized file.
    request.maxResponseBytes = (type == XYXFileType::Image ? kMaxImageBytes : kMaxVideoBytes) + 1;
    // The callback keeps its own copy, because the cache object Download was called on may be gone
    // when the answer arrives.
    PushCache cache = *this;
    client.Send(std::move(request),
                [cache, url, type, done = std::move(done)](const engine::WebResponse& response) {
                    // Stored even without a done callback, so a download can serve just to fill
                    // the cache.
                    const std::optional<std::filesystem::path> stored = cache.Store(response, url, type);
                    if (done) {
                        done(stored);
                    }
                });
}

} // namespace zx
