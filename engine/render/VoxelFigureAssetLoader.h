#pragma once

#include <string_view>

#include "engine/assets/AssetLoader.h"

namespace engine {

/// Loads a catalog entry of type "VoxelFigure" (see VoxelFigure for the file form) and builds its
/// skinned mesh; a skin's base figure is loaded with it. The app registers it.
class VoxelFigureAssetLoader : public AssetLoader {
public:
    static constexpr std::string_view kType = "VoxelFigure";

    AssetObject Load(AssetReadContext& context) override;
};

} // namespace engine
