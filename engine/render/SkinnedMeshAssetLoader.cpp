/*
 * Turns a skinned mesh's JSON into a drawable mesh plus the skin that deforms it. Loading reads
 * the JSON through the asset context, and ReadSkinnedMesh then checks and converts it section by
 * section, with one ContentJson collecting the first problem into the error text. The vertex list
 * comes first because its length is what the other per-vertex lists are measured against, and
 * bones come before weights because weights refer to them by index. Nothing is handed out until
 * all sections have passed.
 */
#include "engine/render/SkinnedMeshAssetLoader.h"

#include <algorithm>
#include <filesystem>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetReadContext.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/json/JsonText.h"
#include "engine/render/ContentJson.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Adds a name and a bind pose for each bone in the same pass, so the two lists stay equally long
// and share one index. A bone without a "bindPose" gets the identity matrix.
bool ReadBones(ContentJson& reader, const Json& json, SkinnedMeshAsset& asset, SkinnedMeshData& skin) {
    const Json* bones = reader.Array(json, "bones", "$");
    for (std::size_t b = 0; bones != nullptr && b < bones->size(); ++b) {
        const Json& bone = (*bones)[b];
        const std::string path = "bones[" + std::to_string(b) + "]";
        if (!bone.is_object() || !bone.contains("name") || !bone["name"].is_string()) {
            return reader.Fail(path, "a bone is an object with a \"name\"");
        }
        asset.boneNames.push_back(bone["name"].get<std::string>());
        glm::mat4 bindPose(1.0f);
        if (const Json* numbers = reader.Array(bone, "bindPose", path)) {
            if (numbers->size() != 16 ||
                !std::all_of(numbers->begin(), numbers->end(), [](const Json& v) { return v.is_number(); })) {
                return reader.Fail(path + ".bindPose", "expected 16 numbers, column by column");
            }
            // glm keeps a matrix column after column, so the file's order can be written straight
            // through the pointer; numbers 12 to 14 are the translation.
            for (int i = 0; i < 16; ++i) {
                glm::value_ptr(bindPose)[i] = (*numbers)[static_cast<std::size_t>(i)].get<float>();
            }
        }
        skin.bindPoses.push_back(bindPose);
    }
    // A null from Array does not stop the loop, so a problem it recorded, such as a bind pose that
    // is not an array, is picked up here.
    return !reader.Failed();
}

// Expects the caller to have matched the list's length to the vertex count and to have read the
// bones, since boneCount bounds the indices.
bool ReadWeights(ContentJson& reader, const Json& list, std::size_t boneCount, SkinnedMeshData& skin) {
    for (std::size_t v = 0; v < list.size(); ++v) {
        const std::string path = "weights[" + std::to_string(v) + "]";
        const Json& entries = list[v];
        if (!entries.is_array() || entries.empty() || entries.size() > 4) {
            return reader.Fail(path, "expected one to four [bone index, weight] pairs");
        }
        BoneWeight weight;
        float total = 0.0f;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Json& pair = entries[i];
            // The order matters: the shape and the number types are tested before any get, which
            // throws on a value of the wrong type.
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
                !pair[1].is_number() || pair[0].get<int>() < 0 || pair[0].get<std::size_t>() >= boneCount ||
                pair[1].get<float>() < 0.0f) {
                return reader.Fail(path + "[" + std::to_string(i) + "]",
                                   "expected [bone index below " + std::to_string(boneCount) +
                                       ", weight not below 0], not " + JsonExcerpt(pair));
            }
            weight.boneIndex[i] = pair[0].get<int>();
            weight.weight[i] = pair[1].get<float>();
            total += weight.weight[i];
        }
        // Single weights of 0 are allowed, so a vertex may still total 0; refusing it here keeps
        // the division below from dividing by zero.
        if (total <= 0.0f) {
            return reader.Fail(path, "the weights add up to 0");
        }
        // Weights of 3 and 1 total 4 and become 0.75 and 0.25.
        for (float& w : weight.weight) {
            w /= total;
        }
        skin.boneWeights.push_back(weight);
    }
    return true;
}

// Reads an optional list into out, one item per vertex, with readOne converting each entry and
// reporting its own problem. An absent list leaves out empty and counts as success, while one of
// the wrong length fails even if it is empty.
template <typename Item, typename ReadOne>
bool ReadPerVertex(ContentJson& reader, const Json& json, const char* key, std::size_t count,
                   std::vector<Item>& out, ReadOne readOne) {
    const Json* list = reader.Array(json, key, "$");
    if (list == nullptr) {
        return !reader.Failed();
    }
    if (list->size() != count) {
        return reader.Fail(std::string(key), "has " + std::to_string(list->size()) + " entries for " +
                                                 std::to_string(count) + " vertices");
    }
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!readOne((*list)[i], std::string(key) + "[" + std::to_string(i) + "]", out[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<SkinnedMeshAsset> ReadSkinnedMesh(const nlohmann::json& json, std::string& error) {
    error.clear();
    ContentJson reader(error);
    if (!json.is_object()) {
        reader.Fail("$", "a skinned mesh file is an object");
        return std::nullopt;
    }
    SkinnedMeshAsset asset;
    auto skin = std::make_shared<SkinnedMeshData>();
    // Vertices are the one required list. Without them count is 0 and the chain below stops at its
    // first test.
    const Json* vertices = reader.Array(json, "vertices", "$", true);
    const std::size_t count = vertices != nullptr ? vertices->size() : 0;
    const auto vec3 = [&reader](const Json& v, const std::string& path, glm::vec3& out) {
        return reader.Vec3(v, path, out);
    };
    std::vector<Color> colors;
    // Each step runs only if those before it succeeded, so the error describes the first problem
    // met.
    bool read = vertices != nullptr &&
                ReadPerVertex(reader, json, "vertices", count, skin->positions, vec3) &&
                ReadPerVertex(reader, json, "normals", count, skin->normals, vec3) &&
                ReadPerVertex(reader, json, "colors", count, colors,
                              [&reader](const Json& v, const std::string& path, Color& out) {
                                  return reader.Colour(v, path, out);
                              }) &&
                ReadBones(reader, json, asset, *skin);
    if (read) {
        if (const Json* weights = reader.Array(json, "weights", "$")) {
            read = weights->size() == count
                       ? ReadWeights(reader, *weights, asset.boneNames.size(), *skin)
                       : reader.Fail("weights", "has " + std::to_string(weights->size()) + " entries for " +
                                                    std::to_string(count) + " vertices");
        }
    }
    std::vector<std::uint32_t> triangles;
    if (const Json* list = read ? reader.Array(json, "triangles", "$") : nullptr) {
        for (std::size_t i = 0; i < list->size() && read; ++i) {
            const Json& index = (*list)[i];
            // Negative and fractional numbers are not unsigned in the parsed JSON, so they fail
            // before the range test. With 8 vertices the highest index accepted is 7.
            read = (index.is_number_unsigned() && index.get<std::size_t>() < count) ||
                   reader.Fail("triangles[" + std::to_string(i) + "]",
                               "expected a vertex index below " + std::to_string(count));
            if (read) {
                triangles.push_back(index.get<std::uint32_t>());
            }
        }
        // Seven indices leave a remainder of 1 and fail; an empty list passes and gives a mesh
        // without triangles.
        read =
            read && (triangles.size() % 3 == 0 || reader.Fail("triangles", "needs three indices a triangle"));
    }
    // Both are needed: an optional section of the wrong type gives a null list, which leaves read
    // true but the reader failed.
    if (!read || reader.Failed()) {
        return std::nullopt;
    }
    // Must run before the colours are moved into the mesh below.
    for (const Color& color : colors) {
        skin->colors.emplace_back(color.r, color.g, color.b, color.a);
    }
    asset.mesh = std::make_shared<Mesh>();
    // The skin keeps its positions and normals as the bind pose, so these are not moved, unlike
    // the colours and triangles, which nothing here reads again.
    asset.mesh->SetVertices(skin->positions);
    asset.mesh->SetNormals(skin->normals);
    asset.mesh->SetColors(std::move(colors));
    asset.mesh->SetTriangles(std::move(triangles));
    asset.mesh->RecalculateBounds();
    asset.skin = std::move(skin);
    return asset;
}

AssetObject SkinnedMeshAssetLoader::Load(AssetReadContext& context) {
    const std::optional<nlohmann::json> json = context.ReadJson();
    if (!json) {
        return {};
    }
    std::string error;
    std::optional<SkinnedMeshAsset> asset = ReadSkinnedMesh(*json, error);
    if (!asset) {
        context.Fail("'" + context.Entry().file + "': " + error);
        return {};
    }
    // The mesh is named after the file without folder or extension: "Figures/Humanoid.json" gives
    // "Humanoid".
    asset->mesh->name = std::filesystem::path(context.Entry().file).stem().string();
    return AssetObject::From(std::make_shared<SkinnedMeshAsset>(std::move(*asset)));
}

} // namespace engine
