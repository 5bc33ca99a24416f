/*
 * Builds a tube mesh by walking a path and adding a profile ring at each step. Start subscribes
 * Build to the path's changes and runs it once, so each later edit replaces the whole mesh;
 * OnDestroy ends the subscription. Ring positions pass through world space into this object's
 * local space, which lets the path and the tube sit on different objects.
 */
#include "techart/tools/PathExtruder.h"

#include <glm/geometric.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "techart/mesh/InitialSectorGenerator.h"
#include "techart/mesh/PathMeshBuilder.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<PathExtruder>("PathExtruder").Base<engine::Behaviour>();

const engine::FieldRegistration<PathExtruder> PathExtruder::s_fields =
    engine::FieldRegistration<PathExtruder>()
        .Field("path", &PathExtruder::path)
        .Field("profile", &PathExtruder::profile)
        .Field("step", &PathExtruder::step);

void PathExtruder::Start() {
    if (BezierData* route = path.Get()) {
        subscription = route->SubscribeOnChanges([this] { Build(); });
    }
    Build();
}

void PathExtruder::OnDestroy() {
    if (BezierData* route = path.Get()) {
        // The callback captures this, so it must not stay subscribed after the object is gone.
        route->UnsubscribeOnChanges(subscription);
    }
}

void PathExtruder::Build() {
    BezierData* route = path.Get();
    // One cubic segment takes four points: two anchors and two handles. With fewer, the mesh
    // already in the filter stays as it is.
    if (route == nullptr || route->Points().size() < 4) {
        return;
    }
    auto* filter = GetComponent<engine::MeshFilter>();
    if (filter == nullptr) {
        filter = GetGameObject().AddComponent<engine::MeshFilter>();
    }
    const BezierTransform& curve = route->BezierTransform();
    const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    // Cancels this object's own rotation, which its transform applies again when the mesh is
    // drawn.
    const glm::quat unturn = glm::inverse(GetTransform().Rotation());
    PathMeshBuilder builder;
    builder.Init(InitialSectorGenerator::GenerateSmooth(profile));
    glm::vec3 last = curve.GetWorldPosition(0, 0.0f);
    const glm::vec3 startScale = curve.GetWorldScale(0, 0.0f);
    builder.StartPath(glm::vec3(toLocal * glm::vec4(last, 1.0f)), {startScale.x, startScale.y},
                      unturn * curve.GetWorldRotation(0, 0.0f));
    float along = 0.0f;
    route->MoveThrough(
        step, [&](int, const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
            const glm::vec3 world = route->GetTransform().TransformPoint(position);
            // Sums the straight world distances between rings: rings 0.5 apart get 0.5, 1.0, 1.5
            // and so on.
            along += glm::distance(world, last);
            last = world;
            builder.AddSector(glm::vec3(toLocal * glm::vec4(world, 1.0f)), {scale.x, scale.y},
                              unturn * rotation, along);
        });
    builder.ClosePath(true);
    filter->SetSharedMesh(builder.Mesh().ToMesh());
}

} // namespace techart
