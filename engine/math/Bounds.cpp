/*
 * Keeps a box as centre and extents but does its growing and testing on corners. Both Encapsulate
 * overloads take the componentwise minimum and maximum and pass them to SetMinMax, which turns
 * corners back into the stored form.
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::SetMinMax(const glm::vec3& min, const glm::vec3& max) {
    m_extents = (max - min) * 0.5f;
    m_center = min + m_extents;
}

// No box counts as empty: a default Bounds is a point at the origin, so taking in (2, 0, 0) gives
// centre (1, 0, 0) with the origin still inside.
void Bounds::Encapsulate(const glm::vec3& point) {
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    m_extents += glm::vec3(amount * 0.5f);
}

void Bounds::Expand(const glm::vec3& amount) {
    m_extents += amount * 0.5f;
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 min = Min();
    const glm::vec3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 min = Min();
    const glm::vec3 max = Max();
    const glm::vec3 otherMin = other.Min();
    const glm::vec3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

} // namespace engine
