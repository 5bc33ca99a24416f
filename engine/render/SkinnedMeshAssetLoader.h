#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/render/SkinnedMeshAsset.h"

namespace engine {

/// Reads a skinned mesh file:
///   {"vertices": [[x, y, z], ...], "normals": [...], "colors": ["#RRGGBB" or [r, g, b, a], ...],
///    "triangles": [i, j, k, ...],
///    "bones": [{"name": "Hips", "bindPose": [16 numbers, column by column]}, ...],
///    "weights": [[[bone index, weight], ... up to 4], ... one list per vertex]}
/// Normals, colours, triangles and weights are optional; given, they have one entry per vertex. Weights
/// are scaled to sum to 1. Nothing, with the problem and its place in `error`, for a malformed file.
std::optional<SkinnedMeshAsset> ReadSkinnedMesh(const nlohmann::json& json, std::string& error);

/// Loads a catalog entry of type "SkinnedMesh" (the file form above). The app registers it.
class SkinnedMeshAssetLoader : public AssetLoader {
public:
    static constexpr std::string_view kType = "SkinnedMesh";

    AssetObject Load(AssetReadContext& context) override;
};

} // namespace engine
