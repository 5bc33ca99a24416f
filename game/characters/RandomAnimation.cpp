/*
 * Draws a random integer from the range 0 to m_animationsCount on each state entry and stores it
 * in the animator parameter named by m_animationIndexName, replacing the previous entry's pick.
 */
#include "game/characters/RandomAnimation.h"

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<RandomAnimation>("RandomAnimation").Base<engine::StateMachineBehaviour>();

} // namespace

void RandomAnimation::OnStateEnter(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo&,
                                   int) {
    animator.SetInteger(m_animationIndexName, engine::Random::Range(0, m_animationsCount));
}

} // namespace game
