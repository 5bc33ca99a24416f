#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenUpdate.h"

namespace game {

class PersonConfig;

/// A person's movement, next to PersonBase: the run to the end point, the finishing jump, turns and the
/// climb's tilt, all as tweens of the person's own transform.
class PersonMovement : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    /// Keeps the config and the end point; the rotation now is the one the tilt returns to.
    void Init(std::shared_ptr<PersonConfig> personConfig, engine::Transform* endPoint);
    /// Runs through the points to the end point (shifted sideways by MoveOxOffset) at the config's speed.
    void RawForward(Callback eventUpdate, Callback eventComplete, const std::vector<glm::vec3>& movePoints);
    /// The run stops; one jump to the point, in the air until it lands.
    void Jump(const glm::vec3& jumpPoint, Callback onComplete);
    /// Turns about the world's up axis (on the side the person faces), unless a turn is running.
    void Rotate(float angle, float duration, engine::Ease ease);
    /// Tilts to the rotation at Init plus the angle about the world's right axis.
    engine::Tween RotatePersonOnHeight(float angle);
    /// The catapult's throw: the target (the person when none) along the points.
    void Reposition(float duration, const engine::AnimationCurve& easeCurve, Callback eventUpdate,
                    Callback eventComplete, engine::Transform* targetTransform,
                    engine::TweenUpdate updateType, const std::vector<glm::vec3>& movePoints);
    void StopMoving();
    void DeInit() { StopMoving(); }
    void TryDisableRotateTween();
    void SetEndMoveOxOffset(float offset) { m_moveOxOffset = offset; }

    float MoveOxOffset() const { return m_moveOxOffset; }
    glm::vec3 MoveOxOffsetVector() const { return glm::vec3(1.0f, 0.0f, 0.0f) * m_moveOxOffset; }
    bool IsLanding = false;

    engine::Handle<engine::Transform> m_endPoint;
    glm::vec3 m_startEulerAngle{0.0f};
    float m_moveOxOffset = 0.0f;
    std::shared_ptr<PersonConfig> m_personConfig;

private:
    /// The move's ease by a curve, its update callback, and at its end the callback and the stop.
    void EaseAndReport(const engine::AnimationCurve& ease, Callback eventUpdate, Callback eventComplete);

    engine::Sequence m_sequence;
    engine::Tween m_rotateTween;
};

} // namespace game
