#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

namespace engine {

/// Transforms that a virtual camera frames together. Each member has a weight (how strongly it pulls the
/// view, 0 leaves it out) and a radius (how much room it needs around its position). A virtual camera that
/// follows or looks at the group's object aims at the group's point and can fit its box to the view.
///
/// A member of weight w, with W the largest weight, counts as a sphere of radius r x w / W centred w / W of
/// the way from the weighted average position to its own position: the heaviest member is framed whole,
/// a light one only partly.
class TargetGroup : public Behaviour {
public:
    /// One member.
    struct Target {
        Handle<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };

    /// Where the group's point is.
    enum class PositionMode {
        /// The centre of the box around the members.
        GroupCenter,
        /// The weighted average of the members' positions.
        GroupAverage,
    };

    const std::vector<Target>& Targets() const { return m_targets; }
    /// Adds the transform, or gives a member its new weight and radius.
    void AddMember(Transform& transform, float weight, float radius);
    /// False when the transform was not a member.
    bool RemoveMember(const Transform& transform);
    /// The member's index, or -1.
    int FindMember(const Transform& transform) const;
    /// True when no member that still exists has a positive weight.
    bool IsEmpty() const;

    PositionMode GetPositionMode() const { return m_positionMode; }
    void SetPositionMode(PositionMode mode) { m_positionMode = mode; }

    /// The box around the members' weighted spheres; an empty box at the object's position when the group
    /// is empty.
    Bounds BoundingBox() const;
    /// The group's point by its position mode (the object's position when empty).
    glm::vec3 GroupPoint() const;
    /// Drops members whose transforms are gone and moves the group's object to the group's point (its
    /// rotation is kept). Virtual cameras call it before they read the group.
    void DoUpdate();

protected:
    void LateUpdate() override { DoUpdate(); }

private:
    friend struct VirtualCameraFields;

    /// The weighted average position and the largest weight of the members that count.
    bool Average(glm::vec3& average, float& maxWeight) const;

    std::vector<Target> m_targets;
    PositionMode m_positionMode = PositionMode::GroupCenter;
};

} // namespace engine
