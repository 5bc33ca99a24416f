#include "engine/scene/SceneAssetLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/scene/SceneDescription.h"

namespace engine {

AssetObject SceneAssetLoader::Load(AssetReadContext& context) {
    const std::optional<nlohmann::json> json = context.ReadJson();
    if (!json) {
        return {};
    }
    std::string error;
    const auto description =
        SceneDescription::Read(*json, context.Entry().file, error, context.Database().WeakSelf());
    if (description == nullptr) {
        context.Fail(error);
        return {};
    }
    return AssetObject::From(std::const_pointer_cast<SceneDescription>(description));
}

} // namespace engine
