#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace ui {

/// One item that pops up and then flies along a curve to a point of the interface.
class FlyItemToUI : public engine::Behaviour {
public:
    using FinishedCallback = std::function<void(FlyItemToUI& item)>;

    /// After the delay, plays the appearance so that it lasts the given seconds.
    void ShowAppearanceAnimation(float delay, float duration);
    /// Flies to the finish after the delay, bending sideways by a random amount in the offsets' x..z and
    /// along the flight by one in y..w; onFinished hears the item when it has arrived.
    void ShowFlyAnimation(const engine::Camera& gameCamera, FinishedCallback onFinished,
                          const glm::vec3& finishPosition, const glm::vec4& flyOffsetPositions, float delay,
                          float duration);

    engine::Handle<engine::Animator> m_Animator;
    /// The curve of the last flight: its start, control point and finish, in world space.
    glm::vec3 m_StartPosition{0.0f};
    glm::vec3 m_OffsetPosition{0.0f};
    glm::vec3 m_FinishPosition{0.0f};

protected:
    void OnDestroy() override;

private:
    engine::Routine Appear(float delay, float duration);
    engine::Routine Fly(float delay, float duration);
    void Finish();

    engine::RoutineHandle m_appearanceRoutine;
    engine::RoutineHandle m_flyRoutine;
    /// Whoever waits for the flight in the air; called once, also when the item dies on the way.
    FinishedCallback OnPrevFinished;
};

} // namespace ui
