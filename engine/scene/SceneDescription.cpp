/*
 * Turns scene JSON into an immutable description that can be shared between loads. Load reads the
 * file and passes it to Read, which checks the outer shape and leaves the objects to ObjectTree.
 */
#include "engine/scene/SceneDescription.h"

#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const auto sceneDescriptionType =
    TypeRegistration<SceneDescription>("SceneDescription").FullName("Engine.SceneDescription");

} // namespace

std::shared_ptr<const SceneDescription> SceneDescription::Load(const std::string& path,
                                                               const std::string& file, std::string& error,
                                                               std::weak_ptr<AssetDatabase> database) {
    const std::optional<nlohmann::json> json = ReadJsonFile(path, error);
    return json ? Read(*json, file, error, std::move(database)) : nullptr;
}

std::shared_ptr<const SceneDescription> SceneDescription::Read(const nlohmann::json& json,
                                                               const std::string& file, std::string& error,
                                                               std::weak_ptr<AssetDatabase> database) {
    // The size check refuses extra keys: {"objects": [], "version": 1} has two members and fails
    // just like a file without "objects".
    const auto objects = json.is_object() && json.size() == 1 ? json.find("objects") : json.end();
    if (objects == json.end()) {
        error = file + ": a scene is {\"objects\": [root objects]}";
        Log::Error(error);
        return nullptr;
    }
    std::optional<ObjectTree> tree = ObjectTree::Read(*objects, file, std::move(database), error);
    if (!tree) {
        return nullptr;
    }
    // The name comes from the file argument and not from the JSON: "scenes/Game.json" gives
    // "Game".
    const std::string name = std::filesystem::path(file).stem().string();
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const SceneDescription>(new SceneDescription(name, std::move(*tree)));
}

} // namespace engine
