/*
 * Triangulates an outline given by a list of transforms and puts the result in a mesh filter.
 * SetOutline only stores its input, so Execute has to run afterwards for the mesh to change. The
 * gizmo outline needs no such call, because it reads the transforms on each draw.
 */
#include "techart/tools/TriangulationTest.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "techart/geometry/Triangulator.h"
#include "techart/mesh/SimpleMesh.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<TriangulationTest>("TriangulationTest").Base<ExtendedBehaviour>();

const engine::FieldRegistration<TriangulationTest> TriangulationTest::s_fields =
    engine::FieldRegistration<TriangulationTest>()
        .Field("transforms", &TriangulationTest::transforms)
        .Field("filter", &TriangulationTest::filter);

TriangulationTest::TriangulationTest() {
    AddMenuCommand("Execute", [this] { Execute(); });
}

void TriangulationTest::SetOutline(std::vector<engine::Handle<engine::Transform>> points,
                                   engine::MeshFilter* target) {
    transforms = std::move(points);
    filter = target;
}

void TriangulationTest::OnEnable() {
    // The base class's enabling is overridden here, so it must be called explicitly; OnDisable
    // undoes the two steps in reverse order.
    ExtendedBehaviour::OnEnable();
    StartGizmos();
}

void TriangulationTest::OnDisable() {
    StopGizmos();
    ExtendedBehaviour::OnDisable();
}

void TriangulationTest::Execute() {
    if (!filter) {
        engine::Log::Error("TriangulationTest: Execute: '" + Name() + "' has no mesh filter");
        return;
    }
    std::vector<glm::vec3> vertices;
    for (const engine::Handle<engine::Transform>& point : transforms) {
        // Empty handles are left out before triangulating, so the triangles and the mesh's
        // vertices come from the same shortened list.
        if (point) {
            vertices.push_back(point->LocalPosition());
        }
    }
    SimpleMesh mesh("Triangulation");
    mesh.AddTris(Triangulator::ExecuteRecursively(vertices), true);
    mesh.AddVertices(vertices);
    filter->SetSharedMesh(mesh.ToMesh());
}

void TriangulationTest::OnDrawGizmos(Gizmos& gizmos) {
    std::vector<glm::vec3> outline;
    for (const engine::Handle<engine::Transform>& point : transforms) {
        if (point) {
            // World positions, unlike the local ones in Execute, so the outline passes through the
            // transforms where they stand.
            outline.push_back(point->Position());
        }
    }
    gizmos.Polyline(outline, engine::Color::White);
}

} // namespace techart
