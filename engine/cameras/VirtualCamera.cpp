/*
 * Works out a virtual camera's pose in two stages: the follow target gives the position and
 * perhaps a field of view, then the look-at target gives the rotation as seen from that new
 * position. Only a followed group is fitted to the view; a looked-at group just supplies its
 * point. The result goes both to the base as the pose and to the object's transform, from which
 * the next update's damping continues.
 */
#include "engine/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/cameras/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/SmoothDamp.h"

namespace engine {
namespace {

const auto virtualCameraType = TypeRegistration<VirtualCamera>("VirtualCamera")
                                   .FullName("Engine.VirtualCamera")
                                   .Base<VirtualCameraBase>();

/// The target, or null when it is a group without members; group is set when it is a group.
Transform* Resolve(Transform* target, TargetGroup*& group) {
    group = target != nullptr ? target->GetGameObject().GetComponent<TargetGroup>() : nullptr;
    if (group == nullptr) {
        return target;
    }
    // The group is brought up to date before it is read, so its point does not depend on whether
    // its own late update has run yet this frame.
    group->DoUpdate();
    if (group->IsEmpty()) {
        group = nullptr;
        return nullptr;
    }
    return target;
}

float Damped(float current, float target, float& velocity, float damping, float deltaTime) {
    // Clearing the velocity keeps an old speed from returning if damping is switched on later. The
    // negated test also sends a NaN damping this way.
    if (!(damping > 0.0f)) {
        velocity = 0.0f;
        return target;
    }
    return SmoothDamp(current, target, velocity, damping, deltaTime);
}

/// The share of the way a damped turn covers in one step: about 99 % over the damping time.
float TurnShare(float damping, float deltaTime) {
    // The exponential makes the result independent of the frame rate. With a damping of 1 s, a
    // step of 0.5 s covers about 90 %, and a second one covers 90 % of the rest, 99 % in total,
    // just as a single step of 1 s would.
    return damping > 0.0f ? 1.0f - std::exp(-4.6f * std::max(deltaTime, 0.0f) / damping) : 1.0f;
}

} // namespace

// Projects the box's corners onto the axes of a view looking from the camera's side to the group's
// point. The direction must have unit length and point from the group to the camera. Both framing
// modes use this: one takes the returned distance, the other only nearDepth and halfHeight, which
// do not depend on the field of view.
float VirtualCamera::FramingDistance(const TargetGroup& group, const glm::vec3& direction,
                                     const CameraUpdateContext& context, float fieldOfView, float& nearDepth,
                                     float& halfHeight) const {
    const Bounds box = group.BoundingBox();
    const glm::vec3 point = group.GroupPoint();
    const glm::quat view = LookRotation(-direction, context.worldUp);
    const glm::vec3 right = view * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = view * glm::vec3(0.0f, 1.0f, 0.0f);
    float halfWidth = 0.0f;
    halfHeight = 0.0f;
    nearDepth = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the index picks a side on one axis: corner 5 (binary 101) is +x, -y, +z.
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        const glm::vec3 relative = box.Center() + box.Extents() * sign - point;
        // Extents are measured from the group's point, which is not the box's centre in average
        // mode, so the larger side decides.
        halfWidth = std::max(halfWidth, std::fabs(glm::dot(relative, right)));
        halfHeight = std::max(halfHeight, std::fabs(glm::dot(relative, up)));
        nearDepth = std::max(nearDepth, glm::dot(relative, direction));
    }
    const float aspect = context.aspect > 0.0f ? context.aspect : 1.0f;
    // Width is turned into the height it needs at this aspect. A half-width of 4 at aspect 2 needs
    // 2; with a half-height of 1 and a framing size of 0.8, the result is 2 / 0.8 = 2.5.
    halfHeight = std::max(halfHeight, halfWidth / aspect) / Clamp(m_groupFramingSize, 0.01f, 1.0f);
    const float tanHalf = std::tan(Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
    // The size has to fit at the box's nearest face, so that face's depth is added: 2.5 at 90
    // degrees with a nearDepth of 1 gives 3.5.
    return Clamp(halfHeight / tanHalf + nearDepth, m_minDistance, std::max(m_minDistance, m_maxDistance));
}

void VirtualCamera::UpdateCamera(float deltaTime, const CameraUpdateContext& context) {
    Transform& self = GetTransform();
    const bool snap = Snapping();
    CameraPose pose;
    pose.position = self.Position();
    pose.rotation = self.Rotation();
    pose.fieldOfView = m_fieldOfView;
    pose.nearClip = m_nearClip;
    pose.farClip = m_farClip;

    TargetGroup* followGroup = nullptr;
    if (Transform* follow = Resolve(m_follow.Get(), followGroup)) {
        const glm::vec3 offset =
            m_followSpace == FollowSpace::Target ? follow->Rotation() * m_followOffset : m_followOffset;
        const glm::vec3 point = followGroup != nullptr ? followGroup->GroupPoint() : follow->Position();
        glm::vec3 desired = point + offset;
        if (followGroup != nullptr && m_groupFraming != GroupFraming::None) {
            const float length = glm::length(offset);
            // A near-zero offset has no direction, so the camera backs away along its own view
            // instead.
            const glm::vec3 direction = length > 1e-6f ? offset / length : -self.Forward();
            float nearDepth = 0.0f;
            float halfHeight = 0.0f;
            const float distance =
                FramingDistance(*followGroup, direction, context, m_fieldOfView, nearDepth, halfHeight);
            if (m_groupFraming == GroupFraming::Distance) {
                desired = point + direction * distance;
            } else {
                // This is the distance from the offset position to the box's nearest face. With an
                // offset length of 6, a nearDepth of 1 and a halfHeight of 5, the angle is 2 x
                // atan(1) = 90 degrees. At zero or below, the camera is level with the face or
                // past it, and the widest view is used.
                const float depth = length - nearDepth;
                pose.fieldOfView = depth > 0.0f
                                       ? Clamp(2.0f * std::atan(halfHeight / depth) * kRad2Deg,
                                               m_minFieldOfView, std::max(m_minFieldOfView, m_maxFieldOfView))
                                       : m_maxFieldOfView;
            }
        }
        if (snap) {
            // A snap must also drop the velocity, or the next damped step would carry on with the
            // motion from before it.
            m_velocity = glm::vec3(0.0f);
            pose.position = desired;
        } else {
            for (int axis = 0; axis < 3; ++axis) {
                pose.position[axis] = Damped(pose.position[axis], desired[axis], m_velocity[axis],
                                             m_followDamping[axis], deltaTime);
            }
        }
        if (m_followSpace == FollowSpace::Target) {
            pose.rotation = follow->Rotation();
        }
    }

    TargetGroup* lookGroup = nullptr;
    if (Transform* look = Resolve(m_lookAt.Get(), lookGroup)) {
        const glm::vec3 point =
            (lookGroup != nullptr ? lookGroup->GroupPoint() : look->Position()) + m_lookAtOffset;
        const glm::vec3 toTarget = point - pose.position;
        // A target at the camera's own position gives no direction to look in, so the rotation
        // chosen so far stays.
        if (glm::dot(toTarget, toTarget) > 1e-10f) {
            const glm::quat wanted = LookRotation(toTarget, context.worldUp);
            // The turn starts from the object's rotation and not from pose.rotation, which may
            // already hold the follow target's; starting there would lose the progress of earlier
            // steps.
            pose.rotation =
                snap ? wanted : Slerp(self.Rotation(), wanted, TurnShare(m_lookAtDamping, deltaTime));
        }
    }
    self.SetPositionAndRotation(pose.position, pose.rotation);
    SetPose(pose);
}

} // namespace engine
