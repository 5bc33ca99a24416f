#pragma once

#include <string_view>

#include "engine/assets/AssetLoader.h"

namespace engine {

/// Loads a catalog entry of type "AnimatorController", an animator graph JSON file. The app registers it:
/// database.RegisterLoader(std::string(AnimatorControllerAssetLoader::kType),
/// make_shared<AnimatorControllerAssetLoader>()).
class AnimatorControllerAssetLoader : public AssetLoader {
public:
    static constexpr std::string_view kType = "AnimatorController";

    AssetObject Load(AssetReadContext& context) override;
};

} // namespace engine
