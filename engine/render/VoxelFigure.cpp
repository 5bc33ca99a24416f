/*
 * Reads a voxel figure from JSON and turns it into a skinned mesh with one vertex per voxel.
 * FromJson fills the bones, boxes and palette, starting from a base figure when one is given;
 * Build then resolves the colour names and writes positions, colours, weights and bind poses.
 * Colour names stay plain text until Build, so a name the palette lacks passes the reading and
 * fails only there. Both steps rely on a parent standing before its children in the bone list.
 */
#include "engine/render/VoxelFigure.h"

#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonText.h"
#include "engine/render/ContentJson.h"

namespace engine {
namespace {

using Json = nlohmann::json;

const auto kType =
    TypeRegistration<VoxelFigure>("VoxelFigure").FullName("Engine.VoxelFigure").Base<SkinnedMeshAsset>();

// Absent and null count as the same: an optional name then succeeds and leaves `out` as it was, so
// "parent": null marks a root. An empty string is an error even for an optional name.
bool ReadName(ContentJson& reader, const Json& object, const char* key, const std::string& path,
              std::string& out, bool required) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return !required || reader.Fail(path + "." + key, "is missing");
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
        return reader.Fail(path + "." + key, "expected a name, not " + JsonExcerpt(*it));
    }
    out = it->get<std::string>();
    return true;
}

// Without "from" and "size" the struct's defaults stay, so {"color": "skin"} is a single voxel at
// the bone's own cell.
bool ReadBox(ContentJson& reader, const Json& json, const std::string& path, VoxelFigureBox& box) {
    if (!json.is_object()) {
        return reader.Fail(path, "a box is an object with \"from\", \"size\" and \"color\"");
    }
    if (json.contains("from") && !reader.Cell(json["from"], path + ".from", box.from)) {
        return false;
    }
    if (json.contains("size") && !reader.Cell(json["size"], path + ".size", box.size)) {
        return false;
    }
    // Runs after the optional read, so the default size passes and [4, 0, 3] does not; Build's
    // loops would paint nothing for a zero.
    if (box.size.x < 1 || box.size.y < 1 || box.size.z < 1) {
        return reader.Fail(path + ".size", "a box is at least one voxel each way");
    }
    return ReadName(reader, json, "color", path, box.color, true);
}

// `before` holds the bones already read, so a parent index found in it is lower than this bone's
// own index.
bool ReadBone(ContentJson& reader, const Json& json, const std::string& path,
              const std::vector<VoxelFigureBone>& before, VoxelFigureBone& bone) {
    if (!json.is_object()) {
        return reader.Fail(path, "a bone is an object with a \"name\"");
    }
    std::string parent;
    if (!ReadName(reader, json, "name", path, bone.name, true) ||
        !ReadName(reader, json, "parent", path, parent, false)) {
        return false;
    }
    // One pass serves both the duplicate check and the parent lookup. With Hips at 0 and Spine at
    // 1, "parent": "Spine" gives index 1. An empty parent matches no bone, since ReadName refuses
    // empty names.
    for (std::size_t b = 0; b < before.size(); ++b) {
        if (before[b].name == bone.name) {
            return reader.Fail(path + ".name", "a bone named '" + bone.name + "' is listed already");
        }
        if (before[b].name == parent) {
            bone.parent = static_cast<int>(b);
        }
    }
    // A named parent with no index is misspelled, listed later, or the bone itself, which is not
    // in `before` yet.
    if (!parent.empty() && bone.parent < 0) {
        return reader.Fail(path + ".parent", "no bone named '" + parent + "' is listed before it");
    }
    if (json.contains("position") && !reader.Cell(json["position"], path + ".position", bone.position)) {
        return false;
    }
    if (const Json* boxes = reader.Array(json, "boxes", path)) {
        bone.boxes.resize(boxes->size());
        for (std::size_t i = 0; i < boxes->size(); ++i) {
            if (!ReadBox(reader, (*boxes)[i], path + ".boxes[" + std::to_string(i) + "]", bone.boxes[i])) {
                return false;
            }
        }
    }
    if (const Json* voxels = reader.Array(json, "voxels", path)) {
        bone.voxels.resize(voxels->size());
        for (std::size_t i = 0; i < voxels->size(); ++i) {
            const std::string at = path + ".voxels[" + std::to_string(i) + "]";
            const Json& voxel = (*voxels)[i];
            if (!voxel.is_object() || !voxel.contains("at") ||
                !reader.Cell(voxel["at"], at + ".at", bone.voxels[i].at) ||
                !ReadName(reader, voxel, "color", at, bone.voxels[i].color, true)) {
                return reader.Fail(at, "a voxel is an object with \"at\" and \"color\"");
            }
        }
    }
    // A null from reader.Array skips its block without returning, so a failure recorded there is
    // picked up here.
    return !reader.Failed();
}

/// The colour a box or voxel names: a "#..." value or a palette entry.
std::optional<Color> Resolve(const std::map<std::string, Color>& palette, const std::string& name) {
    // The leading # decides, so a palette entry whose own name starts with # is never looked up.
    if (!name.empty() && name.front() == '#') {
        return Color::FromHex(name);
    }
    const auto it = palette.find(name);
    return it != palette.end() ? std::optional<Color>(it->second) : std::nullopt;
}

} // namespace

std::optional<VoxelFigure> VoxelFigure::FromJson(const nlohmann::json& json, const VoxelFigure* base,
                                                 std::string& error) {
    error.clear();
    ContentJson reader(error);
    if (!json.is_object()) {
        reader.Fail("$", "a figure file is an object");
        return std::nullopt;
    }
    VoxelFigure figure;
    // Only the file's three fields come from the base, not its mesh, skin or bone lists, so a skin
    // needs a Build of its own.
    if (base != nullptr) {
        figure.voxelSize = base->voxelSize;
        figure.palette = base->palette;
        figure.bones = base->bones;
    }
    if (const auto it = json.find("voxelSize"); it != json.end()) {
        // The type is tested first because get<float> throws on a string or an object.
        if (!it->is_number() || it->get<float>() <= 0.0f) {
            reader.Fail("voxelSize", "expected a size above 0, not " + JsonExcerpt(*it));
            return std::nullopt;
        }
        figure.voxelSize = it->get<float>();
    }
    if (const auto it = json.find("palette"); it != json.end()) {
        if (!it->is_object()) {
            reader.Fail("palette", "expected an object of named colours");
            return std::nullopt;
        }
        for (const auto& [name, value] : it->items()) {
            Color color;
            if (!reader.Colour(value, "palette." + name, color)) {
                return std::nullopt;
            }
            // Replaces the base's colour of that name or adds a new one, so inherited boxes change
            // colour without being listed again.
            figure.palette[name] = color;
        }
    }
    if (const Json* bones = reader.Array(json, "bones", "$", base == nullptr)) {
        // Listed bones replace the base's as a whole. The list is also what ReadBone searches for
        // duplicates, so base bones left in it would clash with bones of the same name.
        figure.bones.clear();
        for (std::size_t b = 0; b < bones->size(); ++b) {
            VoxelFigureBone bone;
            if (!ReadBone(reader, (*bones)[b], "bones[" + std::to_string(b) + "]", figure.bones, bone)) {
                return std::nullopt;
            }
            figure.bones.push_back(std::move(bone));
        }
    }
    if (reader.Failed()) {
        return std::nullopt;
    }
    return figure;
}

// The mesh and skin are replaced only at the end, so a failed call leaves them as they were, while
// the three bone lists hold the bones done so far.
bool VoxelFigure::Build(std::string& error) {
    auto data = std::make_shared<SkinnedMeshData>();
    std::vector<Color> colors;
    std::vector<glm::ivec3> origins;
    boneNames.clear();
    boneParents.clear();
    boneRestPositions.clear();
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const VoxelFigureBone& bone = bones[b];
        // The bones can be filled without FromJson, so the order is tested again: for bone 2
        // `origins` has two entries, and a parent of 2 or more would index past them. A root's -1
        // passes.
        if (bone.parent >= static_cast<int>(b)) {
            error = "bone '" + bone.name + "': its parent must be listed before it";
            return false;
        }
        origins.push_back(
            (bone.parent >= 0 ? origins[static_cast<std::size_t>(bone.parent)] : glm::ivec3(0)) +
            bone.position);
        // Cells by position, so a later box or a painted voxel replaces what lies under it.
        std::map<std::tuple<int, int, int>, Color> cells;
        // The key is y, then z, then x, so the map yields the vertices layer by layer from the
        // bottom; the unpacking further down must use the same order.
        const auto paint = [&](const glm::ivec3& cell, const std::string& name, const std::string& where) {
            const std::optional<Color> color = Resolve(palette, name);
            if (!color) {
                error = "bone '" + bone.name + "', " + where + ": no colour named '" + name + "'";
                return false;
            }
            cells[{cell.y, cell.z, cell.x}] = *color;
            return true;
        };
        for (std::size_t i = 0; i < bone.boxes.size(); ++i) {
            // From [-2, -1, -1] with size [4, 2, 3] this covers x -2 to 1, y -1 to 0 and z -1 to
            // 1, which is 24 cells.
            const VoxelFigureBox& box = bone.boxes[i];
            for (int x = 0; x < box.size.x; ++x) {
                for (int y = 0; y < box.size.y; ++y) {
                    for (int z = 0; z < box.size.z; ++z) {
                        if (!paint(box.from + glm::ivec3(x, y, z), box.color, "box " + std::to_string(i))) {
                            return false;
                        }
                    }
                }
            }
        }
        for (std::size_t i = 0; i < bone.voxels.size(); ++i) {
            if (!paint(bone.voxels[i].at, bone.voxels[i].color, "voxel " + std::to_string(i))) {
                return false;
            }
        }
        for (const auto& [cell, color] : cells) {
            const auto& [y, z, x] = cell;
            // The half moves the point from the cell's corner to its centre: origin (0, 9, 0) and
            // cell (-2, -1, -1) give (-1.5, 8.5, -0.5). Positions, colours and weights grow
            // together, so one index means the same voxel in each.
            data->positions.push_back(glm::vec3(origins[b] + glm::ivec3(x, y, z)) + glm::vec3(0.5f));
            data->colors.emplace_back(color.r, color.g, color.b, color.a);
            colors.push_back(color);
            BoneWeight weight;
            weight.boneIndex[0] = static_cast<int>(b);
            weight.weight[0] = 1.0f;
            data->boneWeights.push_back(weight);
        }
        boneNames.push_back(bone.name);
        boneParents.push_back(bone.parent);
        // Relative to the parent, unlike `origins`: (0, 9, 0) at a voxel size of 0.1 becomes (0,
        // 0.9, 0).
        boneRestPositions.push_back(glm::vec3(bone.position) * voxelSize);
        // Mesh space is voxel units under the renderer's scale; bone space is metres at the rest position.
        data->bindPoses.push_back(glm::translate(glm::mat4(1.0f), -glm::vec3(origins[b]) * voxelSize) *
                                  glm::scale(glm::mat4(1.0f), glm::vec3(voxelSize)));
    }
    mesh = std::make_shared<Mesh>();
    mesh->name = "VoxelFigure";
    // Has to come before `data` is moved into `skin`, as the positions are read from it.
    mesh->SetVertices(data->positions);
    mesh->SetColors(std::move(colors));
    mesh->RecalculateBounds();
    skin = std::move(data);
    return true;
}

} // namespace engine
