#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/GizmoSource.h"

namespace techart {

/// Draws each vertex's normal of the object's mesh as a green line, size long (the normal as the mesh
/// stores it). Nothing without a mesh or normals, or when their counts differ.
class MeshNormals : public engine::Behaviour, public GizmoSource {
public:
    void SetShow(bool value) { show = value; }
    void SetSize(float value) { size = value; }

protected:
    void OnEnable() override { StartGizmos(); }
    void OnDisable() override { StopGizmos(); }
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    bool show = true;
    float size = 1.0f;

    static const engine::FieldRegistration<MeshNormals> s_fields;
};

} // namespace techart
