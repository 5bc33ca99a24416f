#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace techart {

/// Where the toolkit writes files: only inside an output folder, so a path from scene data cannot
/// reach anything else.
struct SavePath {
    /// The file for a relative path inside the folder (the folder is made when missing), or nothing with
    /// the reason: an empty or absolute path, one with "..", or one that leaves the folder through a link.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                        std::string_view relative, std::string& error);
};

} // namespace techart
