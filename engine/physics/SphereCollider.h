/*
 * Keeps one radius, 0.5 until set, and builds a sphere ColliderShape from it whenever Shape is
 * called.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider.
class SphereCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    ColliderShape Shape() const override { return ColliderShape::Sphere(m_radius); }

private:
    float m_radius = 0.5f;
};

} // namespace engine
