#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/GizmoSource.h"

namespace techart {

/// Test rig for the depth test: a box over the renderer's bounds, red while the model's mesh reaches
/// deep enough through the knife, else green.
class DepthIntersectionTest : public engine::Behaviour, public GizmoSource {
public:
    /// The test's answer now; false when a reference is missing.
    bool Intersects() const;

protected:
    void OnEnable() override { StartGizmos(); }
    void OnDisable() override { StopGizmos(); }
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    engine::Handle<engine::Transform> knife;
    engine::Handle<engine::Transform> model;
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Handle<engine::MeshFilter> filter;
    float depth = 0.1f;
    float maxDepth = 1.0f;

    static const engine::FieldRegistration<DepthIntersectionTest> s_fields;
};

} // namespace techart
