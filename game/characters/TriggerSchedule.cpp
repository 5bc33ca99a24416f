/*
 * Counts down a random delay while an animator state is active. OnStateEnter draws the delay and
 * notes the state's time, and OnStateUpdate subtracts the time passed since the last call until
 * the trigger is due.
 */
#include "game/characters/TriggerSchedule.h"

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<TriggerSchedule>("TriggerSchedule").Base<engine::StateMachineBehaviour>();

/// Long enough never to come round again in the same entry.
constexpr float kDone = 999.0f;

float StateSeconds(const engine::AnimatorStateInfo& state) {
    // With a length of 2 seconds, normalized times of 1.5 and then 1.6 give 3.0 and 3.2, so the
    // delay shrinks by 0.2.
    return state.normalizedTime * state.length;
}

} // namespace

void TriggerSchedule::OnStateEnter(engine::AnimatorStateMachine&, const engine::AnimatorStateInfo& state,
                                   int) {
    m_delay = engine::Random::Range(m_delayRange.x, m_delayRange.y);
    m_lastTime = StateSeconds(state);
}

void TriggerSchedule::OnStateUpdate(engine::AnimatorStateMachine& animator,
                                    const engine::AnimatorStateInfo& state, int) {
    const float now = StateSeconds(state);
    m_delay -= now - m_lastTime;
    m_lastTime = now;
    if (m_delay < 0.0f) {
        animator.SetTrigger(m_triggerName);
        m_delay = kDone;
    }
}

} // namespace game
