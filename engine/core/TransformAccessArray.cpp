/*
 * Lets a batch of transforms be written from several threads by keeping members apart in the
 * hierarchy and computing their parents' matrices beforehand. Adopt filters the input and records
 * each member's parent. Prepare resolves the handles, goes back through Adopt when a parent has
 * changed, and stores one matrix per distinct parent. Access reads the cached pointer and matrix
 * index unchecked, so Prepare has to run first.
 */
#include "engine/core/TransformAccessArray.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

glm::vec3 TransformAccess::LocalPosition() const {
    return m_transform.m_localPosition;
}

void TransformAccess::SetLocalPosition(const glm::vec3& position) {
    m_transform.m_localPosition = position;
    m_transform.LocalPoseChanged();
}

void TransformAccess::SetLocalRotation(const glm::quat& rotation) {
    m_transform.m_localRotation = glm::normalize(rotation);
    m_transform.LocalPoseChanged();
}

void TransformAccess::SetPosition(const glm::vec3& position) {
    // The w of 1 applies the matrix's translation too: under an unrotated, unscaled parent at (10,
    // 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
    SetLocalPosition(glm::vec3(m_parentWorldToLocal * glm::vec4(position, 1.0f)));
}

TransformAccessArray::TransformAccessArray(const std::vector<Transform*>& transforms) {
    Adopt(transforms);
}

void TransformAccessArray::Adopt(const std::vector<Transform*>& transforms) {
    const std::unordered_set<const Transform*> members(transforms.begin(), transforms.end());
    m_members.clear();
    for (Transform* transform : transforms) {
        if (transform == nullptr) {
            continue;
        }
        bool below = false;
        // The walk covers all ancestors, not just the parent: with A above B above C and members A
        // and C, C is left out although B is no member.
        for (const Transform* node = transform->Parent(); node != nullptr && !below; node = node->Parent()) {
            below = members.contains(node);
        }
        if (below) {
            Log::Error("TransformAccessArray: '" + transform->Name() +
                       "' lies below another member; it is left out, so writes never overlap");
            continue;
        }
        m_members.push_back({Handle<Transform>(transform), transform->Parent(), nullptr, 0});
    }
}

void TransformAccessArray::Prepare() {
    m_parents.clear();
    m_parentMatrices.clear();
    for (Member& member : m_members) {
        member.live = member.transform.Get();
        if (member.live == nullptr) {
            continue;
        }
        if (member.live->Parent() != member.parent) {
            // Moved in the hierarchy: check the whole set again before writing in parallel.
            std::vector<Transform*> live;
            // Read from the handles, since the live pointers of later members are not refreshed
            // yet in this pass.
            for (const Member& other : m_members) {
                if (Transform* transform = other.transform.Get()) {
                    live.push_back(transform);
                }
            }
            Adopt(live);
            Prepare();
            // Adopt has rebuilt m_members, so the loop over it cannot continue. The nested call
            // finds the parents just recorded and does not recurse again.
            return;
        }
        // On a miss, the offset of end() is the index the new matrix is about to get: parents P,
        // Q, P give 0, 1, 0.
        const auto found = std::find(m_parents.begin(), m_parents.end(), member.parent);
        member.parentMatrix = static_cast<std::size_t>(found - m_parents.begin());
        if (found == m_parents.end()) {
            m_parents.push_back(member.parent);
            m_parentMatrices.push_back(member.parent != nullptr ? member.parent->WorldToLocalMatrix()
                                                                : glm::mat4(1.0f));
        }
    }
}

TransformAccess TransformAccessArray::Access(std::size_t index) const {
    const Member& member = m_members[index];
    // The access refers to the cached matrix, so it must not be used after the next Prepare clears
    // it.
    return TransformAccess(*member.live, m_parentMatrices[member.parentMatrix]);
}

} // namespace engine
