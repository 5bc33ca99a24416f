#pragma once

#include <cstddef>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Transform;

/// What a job may do with one transform of an access array, from any thread: read and set its local
/// pose, or set its world position through its parent's matrix, which was brought up to date before
/// the job. A write touches the transform and its own subtree only.
class TransformAccess {
public:
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    /// Where the transform goes in the world.
    void SetPosition(const glm::vec3& position);

private:
    friend class TransformAccessArray;
    TransformAccess(Transform& transform, const glm::mat4& parentWorldToLocal)
        : m_transform(transform), m_parentWorldToLocal(parentWorldToLocal) {}

    Transform& m_transform;
    const glm::mat4& m_parentWorldToLocal;
};

/// A fixed set of transforms that are written together, for instance by a parallel job. None of them
/// may lie below another (such ones are left out, with an error, when the set is made), so writes to
/// different members touch disjoint parts of the hierarchy. Prepare, on the main thread, brings the
/// parents' world matrices up to date; after it the members can be written from many threads at once.
class TransformAccessArray {
public:
    TransformAccessArray() = default;
    explicit TransformAccessArray(const std::vector<Transform*>& transforms);

    std::size_t Length() const { return m_members.size(); }
    /// Caches each parent's world-to-local matrix; a member destroyed since is skipped from then on, and a
    /// member moved under another parent is checked again.
    void Prepare();
    /// True when the member still exists (as of the last Prepare).
    bool IsValid(std::size_t index) const { return m_members[index].live != nullptr; }
    /// The member's access; only for valid members, after Prepare.
    TransformAccess Access(std::size_t index) const;

private:
    struct Member {
        Handle<Transform> transform;
        /// The parent when the member was checked; another one means the hierarchy changed.
        const Transform* parent = nullptr;
        Transform* live = nullptr;
        std::size_t parentMatrix = 0;
    };

    /// Keeps the transforms that lie below no other member, logging the others.
    void Adopt(const std::vector<Transform*>& transforms);

    std::vector<Member> m_members;
    /// World-to-local matrices of the distinct parents (identity for roots), filled by Prepare.
    std::vector<glm::mat4> m_parentMatrices;
    std::vector<const Transform*> m_parents;
};

} // namespace engine
