#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/GizmoSource.h"

namespace techart {

/// Draws the edges of every triangle of the object's mesh, so how a mesh is cut shows in the window.
class MeshWireframe : public engine::Behaviour, public GizmoSource {
protected:
    void OnEnable() override { StartGizmos(); }
    void OnDisable() override { StopGizmos(); }
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    engine::Color color{0.1f, 0.12f, 0.16f, 1.0f};

    static const engine::FieldRegistration<MeshWireframe> s_fields;
};

} // namespace techart
