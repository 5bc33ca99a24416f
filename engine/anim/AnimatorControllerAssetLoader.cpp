/*
 * Reads an animator graph from a catalog entry's JSON, reports a malformed graph together with its
 * file name through the context, and returns the finished controller as a shared asset object.
 */
#include "engine/anim/AnimatorControllerAssetLoader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

static const auto s_controllerType =
    TypeRegistration<AnimatorController>("AnimatorController").FullName("Engine.AnimatorController");

AssetObject AnimatorControllerAssetLoader::Load(AssetReadContext& context) {
    const std::optional<nlohmann::json> json = context.ReadJson();
    if (!json) {
        return {};
    }
    std::string error;
    std::optional<AnimatorController> controller = AnimatorController::FromJson(*json, error);
    if (!controller) {
        context.Fail("'" + context.Entry().file + "': " + error);
        return {};
    }
    if (controller->name.empty()) {
        // A graph without a name takes its file's, minus folder and last extension:
        // anims/Hero.json gives Hero.
        controller->name = std::filesystem::path(context.Entry().file).stem().string();
    }
    return AssetObject::From(std::make_shared<AnimatorController>(std::move(*controller)));
}

} // namespace engine
