#pragma once

#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

/// Dance variations: on entering its state it picks one of the dances at random.
class RandomAnimation : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo& state,
                      int layer) override;

    int m_animationsCount = 4;
    std::string m_animationIndexName = "dance_index";
};

} // namespace game
