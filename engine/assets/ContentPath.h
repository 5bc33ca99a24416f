#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Turns a catalog's file entry into a path, never letting it leave the content directory.
class ContentPath {
public:
    /// The file when the entry is a relative path in normal form ("configs/game.json"), without "..",
    /// that stays inside the content directory once symlinks are followed and names a regular file.
    /// Otherwise nothing, and the reason in error.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& contentDir,
                                                        std::string_view relative, std::string& error);

private:
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);
};

} // namespace engine
