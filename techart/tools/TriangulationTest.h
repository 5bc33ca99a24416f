#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/ExtendedBehaviour.h"
#include "techart/tools/GizmoSource.h"

namespace techart {

/// Test rig for triangulation: "Execute" gives filter a mesh of the transforms' local positions,
/// triangulated; the outline runs through the transforms in order.
class TriangulationTest : public ExtendedBehaviour, public GizmoSource {
public:
    TriangulationTest();

    void Execute();
    void SetOutline(std::vector<engine::Handle<engine::Transform>> points, engine::MeshFilter* target);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    std::vector<engine::Handle<engine::Transform>> transforms;
    engine::Handle<engine::MeshFilter> filter;

    static const engine::FieldRegistration<TriangulationTest> s_fields;
};

} // namespace techart
