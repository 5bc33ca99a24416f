#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule collider along one of the object's axes; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    /// 0 = X, 1 = Y, 2 = Z.
    int Direction() const { return m_direction; }
    void SetDirection(int direction);

protected:
    ColliderShape Shape() const override { return ColliderShape::Capsule(m_radius, m_height, m_direction); }

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace engine
