#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box kept as centre and extents (half the size). Containment and
/// intersection include the faces.
class Bounds {
public:
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : m_center(center), m_extents(size * 0.5f) {}

    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    glm::vec3 Size() const { return m_extents * 2.0f; }
    void SetSize(const glm::vec3& size) { m_extents = size * 0.5f; }
    const glm::vec3& Extents() const { return m_extents; }
    void SetExtents(const glm::vec3& extents) { m_extents = extents; }
    glm::vec3 Min() const { return m_center - m_extents; }
    glm::vec3 Max() const { return m_center + m_extents; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max);

    /// Grows the box to take in the point.
    void Encapsulate(const glm::vec3& point);
    /// Grows the box to take in the other box.
    void Encapsulate(const Bounds& other);
    /// Grows the size by amount on every axis (the extents by half of it).
    void Expand(float amount);
    void Expand(const glm::vec3& amount);

    bool Contains(const glm::vec3& point) const;
    bool Intersects(const Bounds& other) const;

    bool operator==(const Bounds&) const = default;

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_extents{0.0f};
};

} // namespace engine
