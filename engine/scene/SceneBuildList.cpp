/*
 * Reads the list of scene files and answers lookups by index or name; one bad entry rejects the
 * whole list, so the indices always match the file.
 */
#include "engine/scene/SceneBuildList.h"

#include "engine/assets/ContentPath.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTree.h"

namespace engine {

std::optional<SceneBuildList> SceneBuildList::Load(const std::filesystem::path& contentDir,
                                                   const std::string& file, std::string& error) {
    const std::optional<std::filesystem::path> listPath = ContentPath::Resolve(contentDir, file, error);
    if (!listPath) {
        error = file + ": " + error;
        Log::Error(error);
        return std::nullopt;
    }
    const std::optional<nlohmann::json> json = ReadJsonFile(listPath->string(), error);
    if (!json) {
        return std::nullopt;
    }
    // The end iterator stands for both failures, a root that is not an object and a missing key,
    // so one test covers them.
    const auto scenes = json->is_object() ? json->find("scenes") : json->end();
    if (scenes == json->end() || !scenes->is_array()) {
        error = file + ": a build list is {\"scenes\": [\"file\", ...]}";
        Log::Error(error);
        return std::nullopt;
    }
    SceneBuildList list;
    for (std::size_t index = 0; index < scenes->size(); ++index) {
        const nlohmann::json& item = (*scenes)[index];
        // This text serves entries that are not strings; for a string the same variable is passed
        // to Resolve as its error output.
        std::string reason = "must be a file name, not " + JsonExcerpt(item);
        std::optional<std::filesystem::path> path;
        if (item.is_string()) {
            path = ContentPath::Resolve(contentDir, item.get<std::string>(), reason);
        }
        if (!path) {
            error = file + ": scenes/" + std::to_string(index) + ": " + reason;
            Log::Error(error);
            return std::nullopt;
        }
        // "scenes/Start.json" gets the name "Start". Files with equal stems in different folders
        // are both kept, and IndexOf finds the earlier one.
        list.m_entries.push_back({path->stem().string(), item.get<std::string>(), *path});
    }
    return list;
}

const SceneBuildList::Entry* SceneBuildList::At(int index) const {
    return index >= 0 && index < Count() ? &m_entries[static_cast<std::size_t>(index)] : nullptr;
}

int SceneBuildList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
