#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/GizmoSource.h"

namespace techart {

/// Test rig for sphere spreads: a small sphere at each of count points spread over a sphere of the
/// radius about the origin.
class DistributionTest : public engine::Behaviour, public GizmoSource {
public:
    void SetSpread(int points, float sphereRadius);

protected:
    void OnEnable() override { StartGizmos(); }
    void OnDisable() override { StopGizmos(); }
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    int count = 50;
    float radius = 1.0f;

    static const engine::FieldRegistration<DistributionTest> s_fields;
};

} // namespace techart
