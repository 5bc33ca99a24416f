/*
 * Fills a mesh filter with one quad per segment, all overlapping at the origin, and stores each
 * quad's place on the ring in the second texture set. Awake looks up missing components and then
 * generates. SetRing only stores values, so Generate must be called after it for the mesh to
 * change.
 */
#include "techart/geometry/GasFireGenerator.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "techart/mesh/MeshBatcher.h"
#include "techart/mesh/SimpleMesh.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<GasFireGenerator>("GasFireGenerator").Base<ExtendedBehaviour>();

const engine::FieldRegistration<GasFireGenerator> GasFireGenerator::s_fields =
    engine::FieldRegistration<GasFireGenerator>()
        .Field("segments", &GasFireGenerator::segments)
        .Field("radius", &GasFireGenerator::radius)
        .Field("size", &GasFireGenerator::size)
        .Field("meshFilter", &GasFireGenerator::meshFilter)
        .Field("meshRenderer", &GasFireGenerator::meshRenderer);

GasFireGenerator::GasFireGenerator() {
    AddMenuCommand("Generate", [this] { Generate(); });
}

void GasFireGenerator::Awake() {
    // References already set are kept; the lookup comes before Generate because that needs the
    // filter.
    if (!meshFilter) {
        meshFilter = GetComponent<engine::MeshFilter>();
    }
    if (!meshRenderer) {
        meshRenderer = GetComponent<engine::MeshRenderer>();
    }
    Generate();
}

void GasFireGenerator::SetRing(int newSegments, float newRadius, const glm::vec2& newSize) {
    segments = newSegments;
    radius = newRadius;
    size = newSize;
}

void GasFireGenerator::Generate() {
    engine::MeshFilter* filter = meshFilter.Get();
    if (filter == nullptr) {
        engine::Log::Error("GasFireGenerator: Generate: '" + Name() + "' has no mesh filter to fill");
        return;
    }
    SimpleMesh mesh;
    // Each quad takes four vertices, hence the quarter. The filter gets an empty mesh here, so an
    // earlier ring does not stay visible.
    if (segments > MeshBatcher::MaxVerticesCount / 4) {
        engine::Log::Error("GasFireGenerator: Generate: " + std::to_string(segments) +
                           " quads are more than one mesh holds");
        filter->SetSharedMesh(mesh.ToMesh());
        return;
    }
    // The base lies on y = 0, so a larger size.y grows the flame upwards only.
    const std::vector<glm::vec3> quad{
        {-0.5f, 1.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f}};
    const std::vector<glm::vec4> quadUvs{{0.0f, 1.0f, 0.0f, 0.0f},
                                         {0.0f, 0.0f, 0.0f, 0.0f},
                                         {1.0f, 0.0f, 0.0f, 0.0f},
                                         {1.0f, 1.0f, 0.0f, 0.0f}};
    // The 0 in z leaves the flat corners as they are but turns the normal below into (0, 0, 0).
    const glm::vec3 scale(size.x, size.y, 0.0f);
    for (int i = 0; i < segments; ++i) {
        // Angle 0 lies on +z and grows towards +x: with 4 segments and radius 1, i = 1 gives 90
        // degrees and the pivot (1, 0, 0). Dividing by segments keeps the last quad off the first.
        const float angle = static_cast<float>(i) / static_cast<float>(segments) * 360.0f * 0.017453292f;
        const glm::vec3 pivot(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
        const glm::mat4 placement = glm::scale(glm::translate(glm::mat4(1.0f), pivot), scale);
        std::vector<glm::vec3> vertices;
        for (const glm::vec3& v : quad) {
            vertices.push_back(v * scale);
        }
        // The normal goes through the flattening scale too, as the flame material expects nothing of it.
        const glm::vec3 normal(placement * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
        mesh.AddTris({0, 2, 1, 0, 3, 2});
        mesh.AddVertices(vertices);
        mesh.AddNormals(std::vector<glm::vec3>(4, normal));
        mesh.AddUV(quadUvs, 0);
        // Transforming the origin with w = 1 leaves just the translation, so all four corners
        // carry the same (pivot, 1).
        mesh.AddUV(std::vector<glm::vec4>(4, placement * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)), 1);
    }
    filter->SetSharedMesh(mesh.ToMesh());
}

} // namespace techart
