/*
 * Builds a grid mesh in x and z, centred on the object's origin, and gives it to the object's mesh
 * filter. Awake runs Validate first, so zero sizes become 1 before Generate sees them. The setters
 * only store values: Generate must follow them, and it refuses a zero size instead of replacing
 * it. Vertices are laid out row by row, moved by Randomness when jitter is on, and the triangles
 * index them in that same layout.
 */
#include "techart/geometry/PlaneGenerator.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/PerlinNoise.h"
#include "engine/random/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/text/TextFormat.h"
#include "techart/mesh/MeshBatcher.h"
#include "techart/mesh/SimpleMesh.h"

namespace techart {
namespace {

// Turns away NaN and infinity as well, which keeps them out of the divisions in Generate.
bool Positive(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0.0f && v.y > 0.0f;
}

std::string PlaneName(const glm::vec2& size) {
    return engine::FormatText("Plane {0:0.0}x{1:0.0}", {size.x, size.y});
}

} // namespace

static const auto s_registration =
    engine::TypeRegistration<PlaneGenerator>("PlaneGenerator").Base<ExtendedBehaviour>();

const engine::FieldRegistration<PlaneGenerator> PlaneGenerator::s_fields =
    engine::FieldRegistration<PlaneGenerator>()
        .Field("size", &PlaneGenerator::size)
        .Field("segmentSize", &PlaneGenerator::segmentSize)
        .Field("randomizeVertices", &PlaneGenerator::randomizeVertices)
        .Field("flatEdge", &PlaneGenerator::flatEdge)
        .Field("value", &PlaneGenerator::value)
        .Field("usePerlinNoise", &PlaneGenerator::usePerlinNoise)
        .Field("perlinNoiseScale", &PlaneGenerator::perlinNoiseScale)
        .Field("perlinNoiseOffset", &PlaneGenerator::perlinNoiseOffset);

PlaneGenerator::PlaneGenerator() {
    AddMenuCommand("Generate", [this] { Generate(); });
}

void PlaneGenerator::Awake() {
    Validate();
    Generate();
}

void PlaneGenerator::SetSize(const glm::vec2& newSize, const glm::vec2& newSegmentSize) {
    size = newSize;
    segmentSize = newSegmentSize;
}

void PlaneGenerator::SetJitter(bool randomize, bool keepEdgesFlat, float amount) {
    randomizeVertices = randomize;
    flatEdge = keepEdgesFlat;
    value = amount;
}

void PlaneGenerator::SetNoise(bool use, float scale, float offset) {
    usePerlinNoise = use;
    perlinNoiseScale = scale;
    perlinNoiseOffset = offset;
}

void PlaneGenerator::Validate() {
    // Only an exact (0, 0) is replaced; (0, 5) stays as it is and is refused by Generate.
    if (size == glm::vec2(0.0f)) {
        size = glm::vec2(1.0f);
    }
    if (segmentSize == glm::vec2(0.0f)) {
        segmentSize = glm::vec2(1.0f);
    }
}

float PlaneGenerator::Randomness(float x, float z) const {
    // Noise depends on the point and the settings, while the random branch draws a new value on
    // each call.
    if (usePerlinNoise) {
        return engine::PerlinNoise(perlinNoiseScale * x + perlinNoiseOffset,
                                   perlinNoiseScale * z + perlinNoiseOffset);
    }
    return engine::Random::Value();
}

void PlaneGenerator::Generate() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (filter == nullptr) {
        filter = GetGameObject().AddComponent<engine::MeshFilter>();
    }
    SimpleMesh mesh(PlaneName(size));
    // Rounds up so that a partial cell covers the rest: size 2.5 with cells of 1 gives 3 columns.
    // The count stays a float until it has passed the limit below, since a huge ratio would not
    // fit an int.
    const float columnsExact =
        Positive(size) && Positive(segmentSize) ? std::ceil(size.x / segmentSize.x) : 0.0f;
    const float rowsExact =
        Positive(size) && Positive(segmentSize) ? std::ceil(size.y / segmentSize.y) : 0.0f;
    // A side of n cells has n + 1 vertices, so 3 by 2 cells need 4 * 3 = 12. The tests against 1
    // catch the 0 that marks refused sizes.
    if ((columnsExact + 1.0f) * (rowsExact + 1.0f) > static_cast<float>(MeshBatcher::MaxVerticesCount) ||
        columnsExact < 1.0f || rowsExact < 1.0f) {
        engine::Log::Error("PlaneGenerator: Generate: '" + Name() +
                           "' cannot cut a plane of that size into cells "
                           "of that size (both must be positive, within " +
                           std::to_string(MeshBatcher::MaxVerticesCount) + " vertices)");
        filter->SetSharedMesh(mesh.ToMesh());
        return;
    }
    const int cx = static_cast<int>(columnsExact);
    const int cz = static_cast<int>(rowsExact);
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec4> uvs;
    for (int i = 0; i <= cz; ++i) {
        for (int j = 0; j <= cx; ++j) {
            // Pulls the last line back to the edge: with size 2.5 and cells of 1, j = 3 gives 2.5,
            // not 3.
            float x = std::fmin(size.x, segmentSize.x * static_cast<float>(j));
            float z = std::fmin(size.y, segmentSize.y * static_cast<float>(i));
            if (randomizeVertices) {
                // With flatEdge the outer columns keep their x and the outer rows their z. Edge
                // vertices can still slide along their edge, and the corners stay put.
                if ((j > 0 && j < cx) || !flatEdge) {
                    x += value * Randomness(x, z) * segmentSize.x;
                }
                if ((i > 0 && i < cz) || !flatEdge) {
                    // Samples at the x already moved above, so swapping the two steps would change
                    // the result for noise.
                    z += value * Randomness(x, z) * segmentSize.y;
                }
            }
            // Row 0 lies at z = +size.y / 2 and later rows go towards -z; the winding below needs
            // this to face up.
            vertices.emplace_back(x - size.x * 0.5f, 0.0f, size.y * 0.5f - z);
            // Uses the moved position, so the texture does not stretch with the jitter;
            // coordinates pass 1 where an outer edge has moved out.
            uvs.emplace_back(x / size.x, z / size.y, 0.0f, 0.0f);
        }
    }
    std::vector<int> tris;
    for (int i = 0; i < cx; ++i) {
        int a = i;
        for (int j = 0; j < cz; ++j) {
            // With cx = 3 a row has 4 vertices, so the first cell gives the triangles 0, 1, 4 and
            // 1, 5, 4.
            tris.insert(tris.end(), {a, a + 1, a + cx + 1, a + 1, a + cx + 2, a + cx + 1});
            a += cx + 1;
        }
    }
    mesh.AddTris(tris);
    mesh.AddVertices(vertices);
    mesh.AddNormals(std::vector<glm::vec3>(vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f)));
    mesh.AddUV(uvs, 0);
    filter->SetSharedMesh(mesh.ToMesh());
}

} // namespace techart
