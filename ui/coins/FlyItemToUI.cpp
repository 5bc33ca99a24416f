/*
 * Moves one item in two independent routines, one for its appearance and one for its flight along
 * a Bezier curve. Starting either stops its own earlier run and leaves the other alone.
 * ShowFlyAnimation fixes the control point and finish at once, and Fly then moves the item frame
 * by frame after the delay. Arrival and destruction both end in Finish, which hands the item to
 * the stored callback.
 */
#include "ui/coins/FlyItemToUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/utils/VectorExtension.h"
#include "ui/coins/FlyItemAnimatorKeys.h"

#include <utility>

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<FlyItemToUI>("FlyItemToUI").Base<engine::Behaviour>();
const auto kFields =
    engine::FieldRegistration<FlyItemToUI>("FlyItemToUI").Field("m_Animator", &FlyItemToUI::m_Animator);

float FrameDelta() {
    const engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().DeltaTime() : 0.0f;
}

glm::vec3 NormalizedOrZero(const glm::vec3& vector) {
    const float length = glm::length(vector);
    // A zero vector has no direction, and dividing by its length would give NaN positions when the
    // item already stands at the finish.
    return length > 0.0f ? vector / length : glm::vec3(0.0f);
}
} // namespace

void FlyItemToUI::ShowAppearanceAnimation(float delay, float duration) {
    m_appearanceRoutine.Stop();
    m_appearanceRoutine = StartRoutine(Appear(delay, duration));
}

engine::Routine FlyItemToUI::Appear(float delay, float duration) {
    co_await engine::WaitForSeconds(delay);
    engine::Animator* animator = m_Animator.Get();
    if (animator == nullptr) {
        engine::Log::Error("FlyItemToUI: ShowAppearanceAnimation: '" + GetGameObject().Name() +
                           "' has no animator");
        co_return;
    }
    if (duration > 0.0f) {
        // The speed is the graph's own duration divided by the wanted one: 0.6 seconds squeezed
        // into 0.3 gives speed 2. It is set before the trigger, so the appearance starts with it.
        animator->SetFloat(FlyItemAnimatorKeys::AppearanceAnimSpeed,
                           animator->GetFloat(FlyItemAnimatorKeys::AppearanceAnimDuration) / duration);
    } else {
        engine::Log::Warning("FlyItemToUI: ShowAppearanceAnimation: duration " + std::to_string(duration) +
                             " is not positive; the appearance keeps its own speed");
    }
    animator->SetTrigger(FlyItemAnimatorKeys::ShowItem);
}

void FlyItemToUI::ShowFlyAnimation(const engine::Camera& gameCamera, FinishedCallback onFinished,
                                   const glm::vec3& finishPosition, const glm::vec4& flyOffsetPositions,
                                   float delay, float duration) {
    m_flyRoutine.Stop();
    OnPrevFinished = std::move(onFinished);
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 direction = NormalizedOrZero(finishPosition - position);
    const glm::vec3 forward = NormalizedOrZero(gameCamera.GetTransform().Forward());
    const glm::vec3 side = glm::cross(forward, direction);
    const float sideways = engine::Random::Range(flyOffsetPositions.x, flyOffsetPositions.z);
    const float along = engine::Random::Range(flyOffsetPositions.y, flyOffsetPositions.w);
    // The rows side, direction, forward applied to (sideways, along, 0).
    const glm::vec3 offset(side.x * sideways + side.y * along, direction.x * sideways + direction.y * along,
                           forward.x * sideways + forward.y * along);
    m_StartPosition = position;
    // The control point is the midpoint plus the offset. From (0,0,0) to (10,0,0) with the camera
    // looking along +z, 2 sideways and 1 along give (5,0,0) + (1,2,0) = (6,2,0).
    m_OffsetPosition = position + (finishPosition - position) * 0.5f + offset;
    m_FinishPosition = finishPosition;
    m_flyRoutine = StartRoutine(Fly(delay, duration));
}

engine::Routine FlyItemToUI::Fly(float delay, float duration) {
    co_await engine::WaitForSeconds(delay);
    // Read again because the item may have moved during the delay; the control point still rests
    // on the position at the call.
    const glm::vec3 first = GetTransform().Position();
    // A duration of zero or less skips the loop, so nothing is divided by it and the item goes
    // straight to the finish.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += FrameDelta()) {
        GetTransform().SetPosition(framework::VectorExtension::GetBezierCurvePoint(
            first, m_OffsetPosition, m_FinishPosition, elapsed / duration));
        co_await engine::NextFrame();
    }
    // The last step in the loop stays short of the end, so the exact finish is set here.
    GetTransform().SetPosition(m_FinishPosition);
    Finish();
}

void FlyItemToUI::Finish() {
    // Emptied before the call, so an item destroyed by its own callback does not report a second
    // time from OnDestroy.
    if (FinishedCallback callback = std::exchange(OnPrevFinished, nullptr)) {
        callback(*this);
    }
}

void FlyItemToUI::OnDestroy() {
    Finish();
}

} // namespace ui
