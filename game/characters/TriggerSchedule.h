#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

/// Idle variations: on entering its state it waits a random while and then sets its trigger, once per entry.
class TriggerSchedule : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;

    glm::vec2 m_delayRange{5.0f, 10.0f};
    std::string m_triggerName = "idle_action";
    float m_delay = 0.0f;

private:
    /// Seconds of the animator's own clock, so the wait follows its time scale.
    float m_lastTime = 0.0f;
};

} // namespace game
