/*
 * Resolves a relative content path in two stages. The text is checked first, without touching the
 * disk, so that a file has one accepted spelling on each platform. Then root and file are
 * canonicalised and compared, which catches symlinks that the text cannot reveal. The first failed
 * check sets the error and ends the call.
 */
#include "engine/assets/ContentPath.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> ContentPath::Resolve(const fs::path& contentDir, std::string_view relative,
                                             std::string& error) {
    const std::string text(relative);
    if (text.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (text.find('\\') != std::string::npos || text.find('\0') != std::string::npos) {
        error = "the file '" + text + "' must use '/' separators only";
        return std::nullopt;
    }
    const fs::path path(text);
    // On Windows "/x" and "C:x" are not absolute, yet joining them would discard part or all of
    // contentDir, hence the two extra tests.
    if (path.is_absolute() || path.has_root_directory() || path.has_root_name()) {
        error = "the file '" + text + "' must be relative to the content directory";
        return std::nullopt;
    }
    // Compares whole parts, so a name such as "a..b" passes.
    if (std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; })) {
        error = "the file '" + text + "' must not contain '..'";
        return std::nullopt;
    }
    // "configs//game.json" normalises to "configs/game.json", differs from the text and is refused
    // with that suggestion.
    const std::string normal = path.lexically_normal().generic_string();
    if (normal != text) {
        error = "the file '" + text + "' is not in normal form (write '" + normal + "')";
        return std::nullopt;
    }
    std::error_code code;
    const fs::path root = fs::weakly_canonical(contentDir, code);
    // Skipped after a first failure, so code still holds the original error.
    const fs::path resolved = code ? fs::path() : fs::weakly_canonical(contentDir / path, code);
    if (code) {
        error = "the file '" + text + "' cannot be resolved: " + code.message();
        return std::nullopt;
    }
    if (!IsInside(root, resolved)) {
        error = "the file '" + text + "' leads outside the content directory";
        return std::nullopt;
    }
    if (!fs::is_regular_file(resolved, code)) {
        error = "the file '" + text + "' does not exist";
        return std::nullopt;
    }
    return resolved;
}

// Compares part by part, not as strings: "/data/content2/a.json" shares a text prefix with
// "/data/content" but is not inside it.
bool ContentPath::IsInside(const fs::path& root, const fs::path& path) {
    auto rootPart = root.begin();
    auto pathPart = path.begin();
    for (; rootPart != root.end(); ++rootPart, ++pathPart) {
        if (rootPart->empty() && std::next(rootPart) == root.end()) {
            return true; // a trailing separator of the root
        }
        if (pathPart == path.end() || *rootPart != *pathPart) {
            return false;
        }
    }
    return pathPart != path.end();
}

} // namespace engine
