/*
 * Places an object on a path and moves it forward along it. Init looks up the nearest place, Move
 * advances the stored movement data, and both end in ApplyMovement, which writes position and
 * rotation to the object.
 */
#include "techart/bezier/BezierMovementController.h"

#include "techart/bezier/BezierErrors.h"

namespace techart {

BezierMovementController::BezierMovementController(BezierData& data, engine::Transform& t,
                                                   const glm::vec3& offset)
    : offset(offset) {
    Init(data, t);
}

void BezierMovementController::Init(BezierData& path, engine::Transform& moved) {
    data = &path;
    t = &moved;
    // The path is searched in its own space, so a moved or turned path object finds the right place.
    const glm::vec3 local = path.GetTransform().InverseTransformPoint(moved.Position());
    movementData = path.BezierTransform().GetMovementData(local);
    ApplyMovement();
}

void BezierMovementController::Move(const glm::vec3& dP, float step) {
    if (dP.z < 0.0f) {
        BezierErrors::NegativeDistance(dP.z);
        return;
    }
    // The handle is resolved on each call; when the path is gone, neither the offset nor the place
    // changes.
    BezierData* path = data.Get();
    if (path == nullptr) {
        return;
    }
    offset.x += dP.x;
    offset.y += dP.y;
    // An invalid step returns the data unchanged, so that call applies only the side offset.
    movementData = path->BezierTransform().Move(movementData, dP.z, step);
    ApplyMovement();
}

void BezierMovementController::ApplyMovement() {
    engine::Transform* moved = t.Get();
    if (moved == nullptr) {
        return;
    }
    moved->SetPosition(movementData.Point.Position + movementData.Point.Rotation * offset);
    moved->SetRotation(movementData.Point.Rotation);
}

} // namespace techart
