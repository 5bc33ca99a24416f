/*
 * Makes the eyes wander: they jump to random directions within the handler's cone and drift around
 * them in between. The Movement routine alternates ChangeTarget and Idle, and both write only
 * targetFocusPos and the chase speed. UpdateHandler, called every frame while moving, lets
 * currFocusPos chase that target and hands it to the handler. The angles of the last jump are
 * carried through Movement, so that Idle drifts around the same direction.
 */
#include "techart/eyes/EyesRandomMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/random/Random.h"

namespace techart {
namespace {

// Radians in one degree.
constexpr float kDegrees = 0.017453292f;
/// How fast the focus chases a target while changing to it.
constexpr float kChangeSpeed = 10.0f;

const engine::Time& FrameTime() {
    return engine::Engine::Current()->GetTime();
}

} // namespace

static const auto s_registration =
    engine::TypeRegistration<EyesRandomMovement>("EyesRandomMovement").Base<BaseEyesMovement>();

const engine::FieldRegistration<EyesRandomMovement> EyesRandomMovement::s_fields =
    engine::FieldRegistration<EyesRandomMovement>()
        .Field("innerConeAngle", &EyesRandomMovement::innerConeAngle)
        .Field("idleDuration", &EyesRandomMovement::idleDuration)
        .Field("chanceForChange", &EyesRandomMovement::chanceForChange)
        .Field("idleMovementSpeed", &EyesRandomMovement::idleMovementSpeed);

void EyesRandomMovement::SetWandering(float innerCone, float idle, float chance, float idleSpeed) {
    innerConeAngle = innerCone;
    idleDuration = idle;
    chanceForChange = chance;
    idleMovementSpeed = idleSpeed;
}

// Stops a running wander first, so that two routines never write targetFocusPos at once.
void EyesRandomMovement::OnStart() {
    KillMovement();
    routine = StartRoutine(Movement());
}

void EyesRandomMovement::KillMovement() {
    StopRoutine(routine);
}

// Turns two angles off the head's forward axis into a world point at originalDistance from the
// eyes. Angles of 0 and 0 give the direction (0,0,1), straight ahead. Without a handler or head
// the focus stays where it is.
glm::vec3 EyesRandomMovement::TargetAt(float degreesX, float degreesY) const {
    const EyesHandler* owner = handler.Get();
    if (owner == nullptr || owner->Transform() == nullptr) {
        return currFocusPos;
    }
    const glm::vec3 direction =
        engine::NormalizeSafe(glm::vec3(std::tan(degreesX * kDegrees), std::tan(degreesY * kDegrees), 1.0f));
    return owner->EyesPos() + owner->Transform()->TransformVector(direction) * originalDistance;
}

// Also returns the angles, because Idle needs them to rebuild the target as the head moves.
glm::vec3 EyesRandomMovement::GetNewTarget(glm::vec2& angles) const {
    const float cone = handler ? handler->Constraint() : 0.0f;
    angles.x = engine::Random::Range(-cone, cone);
    angles.y = engine::Random::Range(-cone, cone);
    return TargetAt(angles.x, angles.y);
}

glm::vec3 EyesRandomMovement::GetIdleTarget(const glm::vec2& angles, float rx, float ry) const {
    // Maps noise from 0..1 to -1..1: with innerConeAngle 4, an rx of 0.75 adds 2 degrees and 0.5
    // adds none.
    return TargetAt(angles.x + (2.0f * rx - 1.0f) * innerConeAngle,
                    angles.y + (2.0f * ry - 1.0f) * innerConeAngle);
}

// The end points are taken by value, because currFocusPos goes on changing while this runs.
engine::Routine EyesRandomMovement::ChangeTarget(glm::vec3 from, glm::vec3 to, float duration) {
    currMovementSpeed = kChangeSpeed;
    float timer = 0.0f;
    while (timer < duration) {
        timer += FrameTime().DeltaTime();
        // Time is added before sampling, so the last pass reaches 1 and the target arrives at the
        // end point if the curve ends at 1. The clamp cuts off a curve that overshoots.
        const float k = engine::Clamp01(Settings().EvaluateMovement(std::min(1.0f, timer / duration)));
        targetFocusPos = engine::Lerp(from, to, k);
        co_await engine::NextFrame();
    }
}

engine::Routine EyesRandomMovement::Idle(glm::vec2 angles) {
    currMovementSpeed = idleMovementSpeed;
    float timer = 0.0f;
    while (timer < idleDuration) {
        timer += FrameTime().DeltaTime();
        const float p = std::min(1.0f, timer / idleDuration);
        const auto s = static_cast<float>(FrameTime().RealtimeSinceStart());
        // Two drifting noise values; the second reads the field with its axes swapped and shifted.
        const float rx = engine::PerlinNoise((p + s) * idleMovementSpeed, (s - p) * idleMovementSpeed);
        const float ry =
            engine::PerlinNoise((s - p) * idleMovementSpeed + 31.7f, (p + s) * idleMovementSpeed);
        // Rebuilt every frame from the current head and eye positions, so the idle gaze turns with
        // the head.
        targetFocusPos = GetIdleTarget(angles, rx, ry);
        co_await engine::NextFrame();
    }
}

engine::Routine EyesRandomMovement::Movement() {
    if (handler) {
        currFocusPos = handler->FocusPos();
        // Taken once, before the first target: the handler measures its distance anew with every
        // focus change, and reading it later would let the targets drift nearer or farther.
        originalDistance = handler->FocusDistance();
    }
    const float changeDuration = Settings().MovementDuration();
    glm::vec2 angles(0.0f);
    const glm::vec3 first = GetNewTarget(angles);
    // ChangeTarget writes nothing when the duration is 0, so the target is set here as well.
    targetFocusPos = first;
    co_await ChangeTarget(currFocusPos, first, changeDuration);
    while (true) {
        const std::int64_t frame = FrameTime().FrameCount();
        // Without a change the next idle phase goes on around the old angles.
        if (engine::Random::Value() < chanceForChange) {
            const glm::vec3 next = GetNewTarget(angles);
            co_await ChangeTarget(currFocusPos, next, changeDuration);
        }
        co_await Idle(angles);
        // Phases without length would turn the loop forever inside one frame.
        if (FrameTime().FrameCount() == frame) {
            co_await engine::NextFrame();
        }
    }
}

void EyesRandomMovement::UpdateHandler() {
    // With no wander running the handler keeps its focus, even if a weight fade is still going on.
    if (!routine.IsRunning()) {
        return;
    }
    // At speed 10 and a frame of 0.02 the focus covers 0.2 of the remaining way. The clamp stops a
    // long frame from overshooting: 0.2 would give 2, which becomes 1.
    const float share = engine::Clamp01(currMovementSpeed * FrameTime().DeltaTime());
    currFocusPos += (targetFocusPos - currFocusPos) * share;
    if (handler) {
        handler->SetFocusTarget(currFocusPos);
    }
}

} // namespace techart
