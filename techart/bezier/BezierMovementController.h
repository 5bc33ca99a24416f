#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "techart/bezier/BezierData.h"
#include "techart/bezier/MovementData.h"

namespace techart {

/// Carries an object along a path by distance, with a side offset in the path's frame. It starts at
/// the place on the path nearest the object. Scale is not applied.
class BezierMovementController {
public:
    BezierMovementController(BezierData& data, engine::Transform& t,
                             const glm::vec3& offset = glm::vec3(0.0f));

    /// dP.z is the distance along the path (refused with an error when negative), dP.x and dP.y add to
    /// the side offset; step is the walk's parameter step.
    void Move(const glm::vec3& dP, float step);
    /// 0 at the path's start to 1 at its end.
    float Progress() const { return movementData.TotalProgress; }
    const MovementData& Data() const { return movementData; }
    const glm::vec3& Offset() const { return offset; }

private:
    void Init(BezierData& path, engine::Transform& moved);
    void ApplyMovement();

    engine::Handle<BezierData> data;
    engine::Handle<engine::Transform> t;
    MovementData movementData;
    glm::vec3 offset;
};

} // namespace techart
