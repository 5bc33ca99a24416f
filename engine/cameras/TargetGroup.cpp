/*
 * Reduces a set of weighted transforms to one point and one box for cameras to frame. The average
 * position and largest weight are worked out first, and the box then scales each member against
 * them. DoUpdate places the group's object at the resulting point, while the queries themselves
 * change nothing.
 */
#include "engine/cameras/TargetGroup.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto targetGroupType =
    TypeRegistration<TargetGroup>("TargetGroup").FullName("Engine.TargetGroup").Base<Behaviour>();

// Every calculation filters through this test, so a vanished transform or a weight of zero or less
// has no influence even before DoUpdate drops vanished members.
bool Counts(const TargetGroup::Target& member) {
    return member.target && member.weight > 0.0f;
}

} // namespace

void TargetGroup::AddMember(Transform& transform, float weight, float radius) {
    const int index = FindMember(transform);
    if (index >= 0) {
        m_targets[static_cast<std::size_t>(index)].weight = weight;
        m_targets[static_cast<std::size_t>(index)].radius = radius;
        return;
    }
    m_targets.push_back({Handle<Transform>(&transform), weight, radius});
}

bool TargetGroup::RemoveMember(const Transform& transform) {
    return std::erase_if(m_targets, [&](const Target& member) { return member.target.Get() == &transform; }) >
           0;
}

int TargetGroup::FindMember(const Transform& transform) const {
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i].target.Get() == &transform) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(m_targets.begin(), m_targets.end(), Counts);
}

bool TargetGroup::Average(glm::vec3& average, float& maxWeight) const {
    glm::vec3 sum(0.0f);
    float weights = 0.0f;
    maxWeight = 0.0f;
    for (const Target& member : m_targets) {
        if (Counts(member)) {
            sum += member.target->Position() * member.weight;
            weights += member.weight;
            maxWeight = std::max(maxWeight, member.weight);
        }
    }
    // Returning false here guarantees callers a largest weight above zero, which BoundingBox
    // divides by. The average is left untouched in that case.
    if (weights <= 0.0f) {
        return false;
    }
    average = sum / weights;
    return true;
}

Bounds TargetGroup::BoundingBox() const {
    glm::vec3 average(0.0f);
    float maxWeight = 0.0f;
    if (!Average(average, maxWeight)) {
        return Bounds(GetTransform().Position(), glm::vec3(0.0f));
    }
    bool first = true;
    Bounds box;
    for (const Target& member : m_targets) {
        if (!Counts(member)) {
            continue;
        }
        // Take weights 4 and 1 at x = 0 and x = 10, so the average is 2. The light member's share
        // is 0.25: its centre moves to 2 + 8 x 0.25 = 4 and a radius of 2 shrinks to 0.5. The
        // heavy one keeps its place and full radius.
        const float share = member.weight / maxWeight;
        const glm::vec3 center = average + (member.target->Position() - average) * share;
        // The box takes a full size, hence twice the radius; a negative radius counts as zero.
        const Bounds sphere(center, glm::vec3(2.0f * std::max(member.radius, 0.0f) * share));
        if (first) {
            // The first sphere replaces the default box instead of growing it, so that box's own
            // position never enters the result.
            box = sphere;
            first = false;
        } else {
            box.Encapsulate(sphere);
        }
    }
    return box;
}

glm::vec3 TargetGroup::GroupPoint() const {
    if (m_positionMode == PositionMode::GroupAverage) {
        glm::vec3 average(0.0f);
        float maxWeight = 0.0f;
        return Average(average, maxWeight) ? average : GetTransform().Position();
    }
    return BoundingBox().Center();
}

void TargetGroup::DoUpdate() {
    std::erase_if(m_targets, [](const Target& member) { return !member.target; });
    // An empty group leaves its object where it last stood.
    if (!IsEmpty()) {
        GetTransform().SetPosition(GroupPoint());
    }
}

} // namespace engine
