#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/bezier/BezierData.h"
#include "techart/tools/GizmoSource.h"

namespace techart {

/// Draws a path: the curve, each anchor's tangent handles and a small box on every anchor.
class BezierPathGizmo : public engine::Behaviour, public GizmoSource {
protected:
    void OnEnable() override { StartGizmos(); }
    void OnDisable() override { StopGizmos(); }
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    engine::Handle<BezierData> path;
    int samples = 24;

    static const engine::FieldRegistration<BezierPathGizmo> s_fields;
};

} // namespace techart
