#pragma once

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/core/Transform.h"

namespace engine {

class TargetGroup;

/// A virtual camera that follows a target at an offset and turns to look at a target, each with damping,
/// with its own lens. A target whose object carries a TargetGroup stands for the group's point, and the
/// camera can fit the group's box to its view (by distance along the offset, or by field of view). An
/// empty group counts as no target. Without a follow target the camera stands where its object is;
/// without a look-at target it keeps its object's rotation (or the follow target's, when the offset is
/// in the target's space). The pose it works out is written to its object's transform.
class VirtualCamera : public VirtualCameraBase {
public:
    /// Whose axes the follow offset is in.
    enum class FollowSpace {
        World,
        /// The follow target's position and rotation: the camera turns with the target.
        Target,
    };

    /// How a followed or looked-at target group is fitted to the view.
    enum class GroupFraming {
        None,
        /// The camera moves along its offset's direction until the group fills the framing size.
        Distance,
        /// The camera keeps its offset and widens or narrows its field of view.
        FieldOfView,
    };

    Transform* Follow() const { return m_follow.Get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    Transform* LookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) { m_lookAt = target; }

    const glm::vec3& FollowOffset() const { return m_followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { m_followOffset = offset; }
    FollowSpace GetFollowSpace() const { return m_followSpace; }
    void SetFollowSpace(FollowSpace space) { m_followSpace = space; }
    /// Seconds the position takes to catch up with its target on each world axis (0: at once).
    const glm::vec3& FollowDamping() const { return m_followDamping; }
    void SetFollowDamping(const glm::vec3& damping) { m_followDamping = damping; }
    /// Added to the look-at target's position (world axes).
    const glm::vec3& LookAtOffset() const { return m_lookAtOffset; }
    void SetLookAtOffset(const glm::vec3& offset) { m_lookAtOffset = offset; }
    /// Seconds the rotation takes to turn most of the way to its target (0: at once).
    float LookAtDamping() const { return m_lookAtDamping; }
    void SetLookAtDamping(float damping) { m_lookAtDamping = damping; }

    /// The lens's vertical field of view in degrees (group framing by field of view overrides it).
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClip() const { return m_nearClip; }
    void SetNearClip(float distance) { m_nearClip = distance; }
    float FarClip() const { return m_farClip; }
    void SetFarClip(float distance) { m_farClip = distance; }

    GroupFraming GetGroupFraming() const { return m_groupFraming; }
    void SetGroupFraming(GroupFraming framing) { m_groupFraming = framing; }
    /// The share of the view's height (or width, whichever binds) the group's box fills, (0, 1].
    float GroupFramingSize() const { return m_groupFramingSize; }
    void SetGroupFramingSize(float size) { m_groupFramingSize = size; }

    void UpdateCamera(float deltaTime, const CameraUpdateContext& context) override;

private:
    friend struct VirtualCameraFields;

    /// The group on the target's object, updated, or null (also when it is empty).
    static TargetGroup* GroupOf(Transform* target);
    /// The distance from the group's point at which its box fills the framing size, looking along
    /// -direction, and the half-height the box needs at its nearest face.
    float FramingDistance(const TargetGroup& group, const glm::vec3& direction,
                          const CameraUpdateContext& context, float fieldOfView, float& nearDepth,
                          float& halfHeight) const;

    Handle<Transform> m_follow;
    Handle<Transform> m_lookAt;
    glm::vec3 m_followOffset{0.0f, 2.0f, -8.0f};
    FollowSpace m_followSpace = FollowSpace::World;
    glm::vec3 m_followDamping{0.0f};
    glm::vec3 m_lookAtOffset{0.0f};
    float m_lookAtDamping = 0.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;
    GroupFraming m_groupFraming = GroupFraming::Distance;
    float m_groupFramingSize = 0.8f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    float m_minFieldOfView = 5.0f;
    float m_maxFieldOfView = 120.0f;
    glm::vec3 m_velocity{0.0f};
};

} // namespace engine
