/*
 * Passes trigger requests to an animator and turns two named animation messages into events, so
 * that other code can wait for the show and throw clips without knowing the animator.
 */
#include "game/combat/final/CatapultAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CatapultAnimator>("CatapultAnimator").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<CatapultAnimator>("CatapultAnimator")
                         .Field("m_animator", &CatapultAnimator::m_animator);
// The string is the key under which the message is registered, so it has to match the name the
// clip's event sends, even if the method is renamed.
const bool kShowMessage = engine::MessageTable::Register<CatapultAnimator>(
    "OnAnimatorShowFinished", &CatapultAnimator::OnAnimatorShowFinished);
const bool kThrowMessage = engine::MessageTable::Register<CatapultAnimator>(
    "OnAnimatorThrowFinished", &CatapultAnimator::OnAnimatorThrowFinished);

} // namespace

void CatapultAnimator::SetTrigger(const std::string& triggerName,
                                  const std::vector<std::string>& resetTriggers) {
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) {
        return;
    }
    // Resets come first, so a name that is both listed and requested ends up set.
    for (const std::string& reset : resetTriggers) {
        animator->ResetTrigger(reset);
    }
    animator->SetTrigger(triggerName);
}

// A missing animator counts as not ready, which lets callers poll this without a null check of
// their own.
bool CatapultAnimator::IsInitialized() const {
    const engine::Animator* animator = m_animator.Get();
    return animator != nullptr && animator->StateMachine() != nullptr;
}

void CatapultAnimator::OnAnimatorShowFinished() {
    EventShowFinished.Invoke();
}

void CatapultAnimator::OnAnimatorThrowFinished() {
    EventThrowFinished.Invoke();
}

} // namespace game
