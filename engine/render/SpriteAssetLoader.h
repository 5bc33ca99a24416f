#pragma once

#include <string_view>

#include "engine/assets/AssetLoader.h"

namespace engine {

/// Loads a catalog entry of type "Sprite", a PNG file, as a Sprite showing the whole image. The app
/// registers it: database.RegisterLoader(std::string(SpriteAssetLoader::kType),
/// make_shared<SpriteAssetLoader>()).
class SpriteAssetLoader : public AssetLoader {
public:
    static constexpr std::string_view kType = "Sprite";

    AssetObject Load(AssetReadContext& context) override;
};

} // namespace engine
