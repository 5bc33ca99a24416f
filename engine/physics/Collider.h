#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <string>

namespace engine {

class PhysicsSystem;
class Rigidbody;

/// A shape on its object that takes part in physics while active and enabled: static, or carried by the
/// nearest rigid body on the object or above it. Its layer and tag are the object's; it grows with the
/// object's scale. Subclasses say what shape it is and call ShapeChanged when it changes.
class Collider : public Behaviour {
public:
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    /// Offset of the shape in the object's own space.
    const glm::vec3& Centre() const { return m_centre; }
    void SetCentre(const glm::vec3& centre);
    /// The surface; a rigid body takes the surface of its first solid collider.
    const PhysicsMaterial& Material() const { return m_material; }
    void SetMaterial(const PhysicsMaterial& material);
    /// The rigid body carrying this collider; null when it is static or inactive.
    Rigidbody* AttachedRigidbody() const;

    /// The collider in the world; null while inactive or disabled.
    ColliderId Id() const { return m_id; }

protected:
    /// The shape in the object's unscaled space.
    virtual ColliderShape Shape() const = 0;
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    bool m_isTrigger = false;
    glm::vec3 m_centre{0.0f};
    PhysicsMaterial m_material;
    /// The system while the collider is in the world.
    PhysicsSystem* m_system = nullptr;
    ColliderId m_id;
    /// What the world was last told, to see what moved or changed.
    Rigidbody* m_appliedBody = nullptr;
    glm::vec3 m_appliedPosition{0.0f};
    glm::quat m_appliedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_appliedScale{1.0f};
    /// Stands for the transforms that placed it relative to its carrier at the last sync.
    std::uint64_t m_appliedPoseKey = 0;
    int m_appliedLayer = 0;
    std::string m_appliedTag;
    /// Which components could hear its contacts when the world last started making every report.
    std::uint64_t m_receiversRevision = 0;
};

} // namespace engine
