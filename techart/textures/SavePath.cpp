/*
 * Turns a relative path into a full file path in two stages: the text of the path is checked
 * first, then, once the parent directories exist, the resolved location is compared with the
 * folder.
 */
#include "techart/textures/SavePath.h"

#include <algorithm>
#include <system_error>

namespace techart {

std::optional<std::filesystem::path> SavePath::Resolve(const std::filesystem::path& folder,
                                                       std::string_view relative, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path path(relative);
    // On Windows "C:x" and "\x" are not absolute, yet joining them to the folder would drop some
    // or all of it, hence the separate root checks.
    if (relative.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        error = "'" + std::string(relative) + "' is not a relative path";
        return std::nullopt;
    }
    for (const fs::path& part : path) {
        if (part == "..") {
            error = "'" + std::string(relative) + "' climbs out with ..";
            return std::nullopt;
        }
    }
    std::error_code code;
    const fs::path target = folder / path;
    fs::create_directories(target.parent_path(), code);
    if (code) {
        error = "cannot make " + target.parent_path().string() + ": " + code.message();
        return std::nullopt;
    }
    // Links inside the folder may point elsewhere; what counts is where the file really lands.
    const fs::path root = fs::weakly_canonical(folder, code);
    const fs::path resolved = fs::weakly_canonical(target, code);
    if (code) {
        error = "cannot resolve " + target.string() + ": " + code.message();
        return std::nullopt;
    }
    // Comparing whole components tells "out/techart-old" from "out/techart", which a text prefix
    // would not. When resolved ends together with root, the path names the folder itself, as "."
    // does, and not a file.
    const auto [rootEnd, resolvedEnd] =
        std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (rootEnd != root.end() || resolvedEnd == resolved.end()) {
        error = "'" + std::string(relative) + "' leads out of " + root.string();
        return std::nullopt;
    }
    return resolved;
}

} // namespace techart
