#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The scenes a build knows, by index and name, read from a content file:
///   {"scenes": ["scenes/Start.json", "scenes/Game.json"]}
/// Index 0 is the start scene. A scene's name is its file name without extension.
class SceneBuildList {
public:
    struct Entry {
        std::string name;
        /// As the list writes it, relative to the content directory.
        std::string file;
        /// The checked path inside the content directory.
        std::filesystem::path path;
    };

    /// Nothing, with the reason (file and entry) in error and logged, when the list or one of its
    /// entries is not sound. Entries must be relative paths that stay inside the content directory.
    static std::optional<SceneBuildList> Load(const std::filesystem::path& contentDir,
                                              const std::string& file, std::string& error);

    int Count() const { return static_cast<int>(m_entries.size()); }
    /// Null outside 0..Count()-1.
    const Entry* At(int index) const;
    /// The build index of the first scene of that name, or -1.
    int IndexOf(std::string_view name) const;

private:
    std::vector<Entry> m_entries;
};

} // namespace engine
