#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CharacterJointSettings.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

/// Joins the rigid body on its object to a connected one (or to the world) with a swing cone and a twist
/// range, as rag-doll limbs are joined. The joint is made once both bodies exist, holding the pose they
/// have then; anchor and axes are in the object's own space, limits in degrees.
class CharacterJoint final : public Component {
public:
    Rigidbody* ConnectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const glm::vec3& Anchor() const { return m_limits.anchor; }
    void SetAnchor(const glm::vec3& anchor);
    const glm::vec3& Axis() const { return m_limits.axis; }
    void SetAxis(const glm::vec3& axis);
    const glm::vec3& SwingAxis() const { return m_limits.swingAxis; }
    void SetSwingAxis(const glm::vec3& swingAxis);
    /// Low and high twist limits, degrees.
    void SetTwistLimits(float low, float high);
    float LowTwistLimit() const { return m_limits.lowTwistLimit; }
    float HighTwistLimit() const { return m_limits.highTwistLimit; }
    /// Swing limits about the swing axis and about the axis normal to it, degrees.
    void SetSwingLimits(float swing1, float swing2);
    float Swing1Limit() const { return m_limits.swing1Limit; }
    float Swing2Limit() const { return m_limits.swing2Limit; }

    /// The joint in the world; null until both bodies exist.
    JointId Id() const { return m_id; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    /// The joint is remade with the new settings at the next step.
    void Invalidate();

    Handle<Rigidbody> m_connectedBody;
    /// Anchor, axes and limits; the body fields are filled in when the joint is made.
    CharacterJointSettings m_limits;
    PhysicsSystem* m_system = nullptr;
    JointId m_id;
};

} // namespace engine
