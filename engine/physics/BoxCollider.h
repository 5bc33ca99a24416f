#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider; the size is the full edge lengths.
class BoxCollider final : public Collider {
public:
    const glm::vec3& Size() const { return m_size; }
    void SetSize(const glm::vec3& size);

protected:
    ColliderShape Shape() const override { return ColliderShape::Box(m_size); }

private:
    glm::vec3 m_size = glm::vec3(1.0f);
};

} // namespace engine
