#pragma once

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "techart/bezier/MovementData.h"

namespace engine {
class Transform;
}

namespace techart {

/// Evaluates a piecewise cubic Bezier path held in the local space of an object: positions, tangents,
/// rotations, scales and progress at a place, the nearest place to a point, and arc-length walking.
/// It works on the path component's own lists (not copies), so edits are seen at once. Segment indices
/// are anchor indices 0, 3, 6, ...; one outside the path is refused with an error.
class BezierTransform {
public:
    BezierTransform(const engine::Transform& transform, std::vector<glm::vec3>& points,
                    std::vector<glm::quat>& rotations, std::vector<glm::vec3>& scales);

    /// The segment's point at t, in the path's local space.
    glm::vec3 GetPosition(int from, float t) const;
    glm::vec3 GetWorldPosition(int from, float t) const;
    /// The parameter of the segment's point nearest p (p in the space of the points).
    float GetT(int index, const glm::vec3& p) const;
    /// The unit tangent of the segment at the parameter nearest p.
    glm::vec3 GetTangent(int from, const glm::vec3& p) const;
    /// The look rotation along the tangent with world up as the up hint; past the last segment the
    /// last segment's end.
    glm::quat GetPathRotation(int index, float t) const;
    glm::quat GetPathRotation(int index, const glm::vec3& p) const;
    /// The object's world rotation times the anchors' rotations blended at t.
    glm::quat GetControlRotation(int from, float t) const;
    /// The object's rotation times the path rotation times the control rotation. The control
    /// rotation already holds the object's rotation, so it enters twice; saved paths are authored
    /// against this.
    glm::quat GetWorldRotation(int from, float t) const;
    glm::quat GetWorldRotation(int from, const glm::vec3& p) const;
    /// The control rotation that makes GetWorldRotation give rot, less the inner object rotation.
    glm::quat WorldToLocalRotation(int index, float t, const glm::quat& rot) const;
    glm::quat WorldToLocalRotation(int index, const glm::vec3& p, const glm::quat& rot) const;
    /// The anchors' scales blended at t, carried by the object's rotation and scale.
    glm::vec3 GetWorldScale(int from, float t) const;

    /// Moves a control point (local space), keeping its partners in line.
    void SetControlPosition(int index, const glm::vec3& pos);
    void SetControlRotation(int index, const glm::quat& rot);
    void SetControlScale(int index, const glm::vec3& scale);

    /// The place nearest p over all segments (the first segment wins ties); (0, 0) without one.
    InterpolationData GetInterpolation(const glm::vec3& p) const;
    /// (segment number + t) over the segment count, so the path runs 0..1.
    float GetTotalProgress(int index, float t) const;
    /// The place nearest p (compared with the local points) with its world pose and progress.
    MovementData GetMovementData(const glm::vec3& p) const;
    /// Walks the distance along the path in parameter steps of `step` (0 < step <= 1) and stops at the
    /// first sample at or past it, or at the path's end. A step outside the range is refused with an
    /// error and gives the record back unchanged.
    MovementData Move(MovementData data, float distance, float step) const;

    int PointCount() const { return static_cast<int>(m_points->size()); }

private:
    bool HasSegment(int from, std::string_view caller) const;
    /// The anchor number of a control index, clamped into a list of that many anchors (not empty).
    static std::size_t AnchorOf(int from, std::size_t anchors);

    const engine::Transform* m_transform;
    std::vector<glm::vec3>* m_points;
    std::vector<glm::quat>* m_rotations;
    std::vector<glm::vec3>* m_scales;
};

} // namespace techart
