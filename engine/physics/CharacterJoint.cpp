/*
 * Keeps a joint's settings on the component and drops the live joint whenever one changes. Each
 * setter writes its value and then calls Invalidate, so the null id marks the joint as not made.
 * Enabling and disabling add the component to the physics system and remove it.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

const auto kCharacterJointType = TypeRegistration<CharacterJoint>("CharacterJoint").Base<Component>();

} // namespace

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    // Null passes this test and joins to the world; a refused body leaves the former connection
    // and joint as they were.
    if (body && &body->GetGameObject() == &GetGameObject()) {
        Log::Error("CharacterJoint::SetConnectedBody on '" + Name() +
                   "': a body cannot be jointed to itself");
        return;
    }
    m_connectedBody = body;
    Invalidate();
}

void CharacterJoint::SetAnchor(const glm::vec3& anchor) {
    m_limits.anchor = anchor;
    Invalidate();
}

void CharacterJoint::SetAxis(const glm::vec3& axis) {
    m_limits.axis = axis;
    Invalidate();
}

void CharacterJoint::SetSwingAxis(const glm::vec3& swingAxis) {
    m_limits.swingAxis = swingAxis;
    Invalidate();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    m_limits.lowTwistLimit = low;
    m_limits.highTwistLimit = high;
    Invalidate();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    m_limits.swing1Limit = swing1;
    m_limits.swing2Limit = swing2;
    Invalidate();
}

void CharacterJoint::Invalidate() {
    // The world may have dropped the joint already, so a stale id is not destroyed twice.
    if (m_system && m_system->World().IsValid(m_id)) {
        m_system->World().DestroyJoint(m_id);
    }
    // Cleared even without a system, so no old id outlives a settings change.
    m_id = {};
}

void CharacterJoint::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        engine->System<PhysicsSystem>().Add(*this);
    }
}

void CharacterJoint::OnDisable() {
    if (m_system) {
        m_system->Remove(*this);
    }
}

} // namespace engine
