#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/FieldRegistration.h"
#include "techart/eyes/BaseEyesMovement.h"

namespace techart {

/// Lets the eyes wander: it picks random targets inside the post-processor's cone, changes to one fast
/// and idles around it slowly with smooth jitter inside an inner cone, picking a new one before an idle
/// phase with the chance given.
class EyesRandomMovement : public BaseEyesMovement {
public:
    void KillMovement();
    /// How fast the focus chases its target (a share of the way per second).
    void SetCurrSpeed(float speed) { currMovementSpeed = speed; }
    void SetWandering(float innerCone, float idle, float chance, float idleSpeed);

    /// A random target inside the cone; angles receives its two angles in degrees.
    glm::vec3 GetNewTarget(glm::vec2& angles) const;
    /// A target up to the inner cone's angle around the angles; rx and ry in 0..1 pick where.
    glm::vec3 GetIdleTarget(const glm::vec2& angles, float rx, float ry) const;

protected:
    void OnStart() override;
    void OnStop() override { KillMovement(); }
    void UpdateHandler() override;

private:
    engine::Routine Movement();
    engine::Routine ChangeTarget(glm::vec3 from, glm::vec3 to, float duration);
    engine::Routine Idle(glm::vec2 angles);
    /// The target for a direction given by two angles, at the original distance from the eyes.
    glm::vec3 TargetAt(float degreesX, float degreesY) const;

    float innerConeAngle = 10.0f;
    float idleDuration = 2.0f;
    float chanceForChange = 0.5f;
    float idleMovementSpeed = 0.5f;
    float originalDistance = 1.0f;
    float currMovementSpeed = 0.0f;
    engine::RoutineHandle routine;

    static const engine::FieldRegistration<EyesRandomMovement> s_fields;
};

} // namespace techart
