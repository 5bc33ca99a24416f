/*
 * Moves and turns a person by tweens on its transform. Run, reposition and jump share one
 * sequence, so starting one of them ends the one before, while the turn about the person's up axis
 * has its own tween and can overlap them. Init supplies the config and the starting angles, so it
 * has to come before a run. The run and the reposition finish through the same easing and
 * reporting step.
 */
#include "game/characters/PersonMovement.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/PersonConfig.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<PersonMovement>("PersonMovement").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<PersonMovement>()
                         .Field("m_endPoint", &PersonMovement::m_endPoint)
                         .Field("m_startEulerAngle", &PersonMovement::m_startEulerAngle)
                         .Field("m_moveOxOffset", &PersonMovement::m_moveOxOffset);

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kRight(1.0f, 0.0f, 0.0f);

/// +1 for zero and positive values, -1 for negative ones.
float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

// The tolerance is absolute: an angle of 0.000005 counts as 0, one of 0.01 does not.
bool Approximately(float value, float target) {
    return std::fabs(value - target) < 1e-5f;
}

} // namespace

void PersonMovement::Init(std::shared_ptr<PersonConfig> personConfig, engine::Transform* endPoint) {
    m_personConfig = std::move(personConfig);
    m_endPoint = endPoint;
    // Kept as the base for the tilt, so Init has to be called while the person still stands in its
    // untilted pose.
    m_startEulerAngle = GetTransform().EulerAngles();
}

void PersonMovement::RawForward(Callback eventUpdate, Callback eventComplete,
                                const std::vector<glm::vec3>& movePoints) {
    const engine::Transform* end = m_endPoint.Get();
    // On this path neither callback is called and a sequence already running is left alone, so a
    // caller can't count on eventComplete.
    if (end == nullptr || !m_personConfig) {
        engine::Log::Error("ERROR: PersonMovement: RawForward: '" + Name() + "' has no end point or config");
        return;
    }
    std::vector<glm::vec3> path = movePoints;
    // The end point goes last, shifted along world x by m_moveOxOffset; the given points are only
    // waypoints before it.
    path.push_back(end->Position() + kRight * m_moveOxOffset);
    const float speed = m_personConfig->ForwardRawSpeed();
    float duration = 0.0f;
    if (speed > 0.0f) {
        // Time depends on the x distance to the unshifted end point alone: from x 0 to x 10 at
        // speed 2 it is 5. Waypoints and the offset shape the path without adding time.
        duration = std::fabs(end->Position().x - GetTransform().Position().x) / speed;
    } else {
        // A config without a speed would make the run endless; the person arrives at once instead.
        engine::Log::Error("ERROR: PersonMovement: RawForward: ForwardRawSpeed is not above 0; '" + Name() +
                           "' arrives at once");
    }
    engine::Transform& transform = GetTransform();
    engine::Tween run =
        engine::Tween::Path([&transform] { return transform.Position(); },
                            [&transform](const glm::vec3& p) { transform.SetPosition(p); }, path, duration);
    m_sequence.Kill();
    m_sequence = engine::Sequence::Create();
    // The tween's lambdas hold a plain reference to the transform, so the sequence is bound to the
    // lifetime of the object that owns it.
    m_sequence.SetTarget(GetGameObject().Lifetime());
    m_sequence.Append(run);
    if (!Approximately(m_personConfig->Angle(), 0.0f)) {
        // Inserted at time 0.15 instead of appended, so the tilt doesn't wait for the run to end.
        m_sequence.Insert(0.15f, RotatePersonOnHeight(m_personConfig->Angle()));
    }
    EaseAndReport(m_personConfig->Ease(), std::move(eventUpdate), std::move(eventComplete));
}

// Takes over the shared sequence from any run. Without a config, force and duration both fall back
// to 1, the same values a default PersonConfig holds.
void PersonMovement::Jump(const glm::vec3& jumpPoint, Callback onComplete) {
    StopMoving();
    IsLanding = true;
    engine::Transform& transform = GetTransform();
    const float force = m_personConfig ? m_personConfig->JumpForce() : 1.0f;
    const float duration = m_personConfig ? m_personConfig->JumpDuration() : 1.0f;
    m_sequence = engine::Sequence::Create();
    m_sequence.SetTarget(GetGameObject().Lifetime());
    m_sequence.Append(engine::Tween::Jump([&transform] { return transform.Position(); },
                                          [&transform](const glm::vec3& p) { transform.SetPosition(p); },
                                          jumpPoint, force, 1, duration));
    m_sequence.OnComplete([self = engine::Handle<PersonMovement>(this), onComplete = std::move(onComplete)] {
        if (self) {
            // Cleared before the callback, so onComplete already sees the person as no longer
            // landing. The callback sits outside the check and runs even when the component is
            // gone.
            self->IsLanding = false;
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void PersonMovement::Rotate(float angle, float duration, engine::Ease ease) {
    // A turn in progress wins: the new request is dropped, not queued.
    if (m_rotateTween.IsActive()) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const glm::quat start = transform.LocalRotation();
    // Facing negative x mirrors the turn: an angle of 90 becomes -90, and halfway through, at t
    // 0.5, the person has turned -45 degrees from start.
    const float turn = angle * Sign(transform.Forward().x);
    m_rotateTween =
        engine::Tween::To([progress = std::make_shared<float>(0.0f)] { return *progress; },
                          [&transform, start, turn](float t) {
                              // Added in local axes: about the person's own up.
                              transform.SetLocalRotation(start * glm::angleAxis(glm::radians(turn * t), kUp));
                          },
                          1.0f, duration)
            .SetTarget(GetGameObject().Lifetime())
            .SetEase(ease)
            .OnComplete([self = engine::Handle<PersonMovement>(this)] {
                if (self) {
                    self->TryDisableRotateTween();
                }
            });
}

// Only builds the tilt tween; RawForward places it in the sequence. The target is measured from
// the angles saved by Init, so repeated runs don't pile up tilt. With angle 30 and the right axis
// pointing to negative x, -30 is added to the x angle.
engine::Tween PersonMovement::RotatePersonOnHeight(float angle) {
    engine::Transform& transform = GetTransform();
    const glm::vec3 target = m_startEulerAngle + kRight * angle * Sign(transform.Right().x);
    const float duration = m_personConfig ? m_personConfig->AngleRotationDuration() : 0.2f;
    return engine::Tween::To([&transform] { return transform.Rotation(); },
                             [&transform](const glm::quat& rotation) { transform.SetRotation(rotation); },
                             engine::Euler(target), duration)
        .SetTarget(GetGameObject().Lifetime());
}

// Follows exactly the given points in the given duration, without using the end point or the
// config. A null targetTransform means the person's own transform.
void PersonMovement::Reposition(float duration, const engine::AnimationCurve& easeCurve, Callback eventUpdate,
                                Callback eventComplete, engine::Transform* targetTransform,
                                engine::TweenUpdate updateType, const std::vector<glm::vec3>& movePoints) {
    m_sequence.Kill();
    engine::Transform& target = targetTransform != nullptr ? *targetTransform : GetTransform();
    m_sequence = engine::Sequence::Create();
    // Bound to the moved object, which may be a different one from this component's, because the
    // lambdas refer to that object's transform.
    m_sequence.SetTarget(target.GetGameObject().Lifetime());
    m_sequence.Append(engine::Tween::Path([&target] { return target.Position(); },
                                          [&target](const glm::vec3& p) { target.SetPosition(p); },
                                          movePoints, duration));
    m_sequence.SetUpdate(updateType);
    EaseAndReport(easeCurve, std::move(eventUpdate), std::move(eventComplete));
}

void PersonMovement::EaseAndReport(const engine::AnimationCurve& ease, Callback eventUpdate,
                                   Callback eventComplete) {
    // The curve is captured by value, since the sequence outlives this call and the reference
    // passed in.
    m_sequence.SetEase([ease](float t) { return ease.Evaluate(t); });
    if (eventUpdate) {
        m_sequence.OnUpdate(std::move(eventUpdate));
    }
    m_sequence.OnComplete(
        [self = engine::Handle<PersonMovement>(this), eventComplete = std::move(eventComplete)] {
            if (eventComplete) {
                eventComplete();
            }
            // Tested after the callback, because eventComplete may itself destroy this component.
            if (self) {
                self->StopMoving();
            }
        });
}

void PersonMovement::StopMoving() {
    m_sequence.Kill();
    m_sequence = {};
}

void PersonMovement::TryDisableRotateTween() {
    // Dropping the finished tween leaves the slot inactive, which is what Rotate checks before it
    // accepts another turn.
    m_rotateTween.Kill();
    m_rotateTween = {};
}

} // namespace game
