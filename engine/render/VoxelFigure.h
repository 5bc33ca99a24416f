#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/render/SkinnedMeshAsset.h"

namespace engine {

/// A block of voxels of one colour: `size` cells from the cell `from`, in voxel units from its bone.
struct VoxelFigureBox {
    glm::ivec3 from{0};
    glm::ivec3 size{1};
    /// "#RRGGBB(AA)" or a name of the figure's palette.
    std::string color;
};

/// One voxel painted over the boxes (or added), in voxel units from its bone.
struct VoxelFigureCell {
    glm::ivec3 at{0};
    std::string color;
};

/// A bone of the figure and the voxels that move with it.
struct VoxelFigureBone {
    std::string name;
    /// Index of the parent bone (listed earlier), -1 for the root.
    int parent = -1;
    /// Where the bone sits relative to its parent, in voxel units.
    glm::ivec3 position{0};
    std::vector<VoxelFigureBox> boxes;
    std::vector<VoxelFigureCell> voxels;
};

/// A figure made of voxels: bones, each with boxes of coloured voxels, and a palette of named colours.
/// It builds into a skinned mesh with one vertex per voxel (its centre), the voxel's colour, and one
/// bone weight of 1 for the voxel's bone. The mesh is in voxel units; its bind poses expect the
/// renderer at the skeleton root's parent with no offset, no turn and a scale of `voxelSize`, and the
/// skeleton's bones at their rest positions (in metres: voxel units times `voxelSize`).
///
/// File form ("VoxelFigure" in the catalog):
///   {"voxelSize": 0.1, "palette": {"skin": "#F2C9A0", ...},
///    "bones": [{"name": "Hips", "parent": null, "position": [0, 9, 0],
///               "boxes": [{"from": [-2, -1, -1], "size": [4, 2, 3], "color": "pants"}],
///               "voxels": [{"at": [0, 0, 1], "color": "#000000"}]}, ...]}
/// A skin of another figure names it and changes only colours: {"base": {"$asset": "..."}, "palette": {...}}.
class VoxelFigure final : public SkinnedMeshAsset {
public:
    float voxelSize = 0.1f;
    std::map<std::string, Color> palette;
    std::vector<VoxelFigureBone> bones;

    /// Reads the file form. With a base, the file's bones (when it lists none) and palette entries start
    /// from the base's. Nothing, with the problem and its place in `error`, for a malformed file.
    static std::optional<VoxelFigure> FromJson(const nlohmann::json& json, const VoxelFigure* base,
                                               std::string& error);

    /// Makes the skinned mesh from the bones, boxes and palette; false, with the problem in `error`, for an
    /// unknown colour name or a bone whose parent is not listed before it.
    bool Build(std::string& error);
};

} // namespace engine
