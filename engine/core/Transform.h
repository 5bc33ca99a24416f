#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Frame of reference for relative moves and rotations.
enum class Space { Self, World };

/// Position, rotation and scale of a game object, relative to its parent, and its place among
/// its siblings. Axes: right +X, up +Y, forward +Z (glm's right-handed frame, so cross(Up, Forward)
/// is Right). Euler angles are degrees applied about Z, then X, then Y. World matrices are cached
/// and recomputed only after this transform or an ancestor changed.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Hierarchy.
    Transform* Parent() const { return m_parent; }
    /// Moves this transform under the parent (a root when null). With worldPositionStays the
    /// world pose is kept (scale as closely as a non-uniform parent allows); else the local one.
    /// A parent inside this transform's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return m_children.size(); }
    /// Null when the index is out of range.
    Transform* GetChild(std::size_t index) const;
    /// Index among the parent's children, or among the root objects for a root.
    int SiblingIndex() const;
    /// Clamped into range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    /// A descendant by a relative path of names ("Arm/Hand"), inactive ones included; null when missing.
    Transform* Find(std::string_view path) const;
    /// Makes every child a root, keeping its world pose.
    void DetachChildren();

    // Local pose.
    const glm::vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    // World pose.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    /// World scale read off the world matrix; exact only without skew from rotated non-uniform parents.
    glm::vec3 LossyScale() const;

    // World axes.
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    /// Turns the transform so Forward() points along the direction.
    void SetForward(const glm::vec3& direction);

    /// Grows whenever the local pose, the scale or the parent changes, so caches of what a transform
    /// was can tell it changed without comparing poses.
    std::uint32_t PoseRevision() const { return m_poseRevision; }
    /// Grows whenever the local scale or the parent changes.
    std::uint32_t ScaleRevision() const { return m_scaleRevision; }

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    // Conversions between local and world space.
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    /// Rotation only: the length is kept.
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    /// Rotation and scale, no translation.
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    // Motion.
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    /// Rotates position and rotation about a world point and world axis.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    /// Turns Forward() towards the world point, Up() as close to worldUp as possible.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class TransformAccess;

    /// After a change of the local pose: the revision grows and the world cache goes stale.
    void LocalPoseChanged() {
        ++m_poseRevision;
        MarkWorldDirty();
    }
    void MarkWorldDirty();
    void UpdateWorld() const;
    /// Unlinks from the parent's children (or the roots) without touching poses.
    void Unlink();
    void Link(Transform* parent);

    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable glm::mat4 m_world{1.0f};
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// When set, every descendant is dirty too, so marking can stop at the first dirty node.
    mutable bool m_worldDirty = true;
    std::uint32_t m_poseRevision = 0;
    std::uint32_t m_scaleRevision = 0;
};

} // namespace engine

#include "engine/core/GameObject.h"
