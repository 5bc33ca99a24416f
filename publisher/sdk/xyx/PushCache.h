#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WebClient;
struct WebResponse;
} // namespace engine

namespace zx {

/// What a promotion tile shows.
enum class XYXFileType { Video = 0, Image = 1 };

/// The promotion tiles' file cache under the persistent data folder: files are named by a hash of
/// their URL, and a download is kept only when it is a whole, plausible file of its kind.
class PushCache {
public:
    static constexpr std::size_t kMaxImageBytes = 4u * 1024u * 1024u;
    static constexpr std::size_t kMaxVideoBytes = 32u * 1024u * 1024u;

    explicit PushCache(std::filesystem::path persistentDataPath) : m_root(std::move(persistentDataPath)) {}

    /// The stable 32-bit hash of the URL's text (FNV-1a), as a signed number.
    static std::int32_t UrlHash(std::string_view url);
    /// ".../ImageCache/<hash>.png" or ".../VideoCache/<hash>.mp4".
    std::filesystem::path CachePath(std::string_view url, XYXFileType type) const;
    /// Creates both cache folders; false (logged) when that fails.
    bool EnsureFolders() const;

    /// Why the answer cannot be cached, or nullopt when it can: it must be a 200 answer within the
    /// size limit whose bytes start like a picture (PNG, JPEG) or an MP4 video.
    static std::optional<std::string> Rejection(const engine::WebResponse& response, XYXFileType type);
    /// Stores an acceptable answer under the URL's cache path (written whole, then renamed) and
    /// answers the path; a rejected or unwritable one is logged and not stored.
    std::optional<std::filesystem::path> Store(const engine::WebResponse& response, std::string_view url,
                                               XYXFileType type) const;
    /// True for an https:// address (any letter case).
    static bool IsSecureAddress(std::string_view url);
    /// Downloads (GET, 30 s) over https only and stores; done runs on the main thread in every case
    /// (at once, with nothing, for an address of another scheme).
    void Download(engine::WebClient& client, const std::string& url, XYXFileType type,
                  std::function<void(std::optional<std::filesystem::path>)> done) const;

private:
    std::filesystem::path m_root;
};

} // namespace zx
