#pragma once

#include "engine/assets/AssetLoader.h"

namespace engine {

/// Loads a file's text as a TextAsset.
class TextAssetLoader : public AssetLoader {
public:
    AssetObject Load(AssetReadContext& context) override;
};

} // namespace engine
