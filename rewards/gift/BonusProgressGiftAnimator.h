#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace rewards {

/// A gift chest's animator, with the end of its hide animation reported to listeners. Its users fire
/// their own triggers on it ("reset", "show", "hide" for the bonus progress gift).
class BonusProgressGiftAnimator : public engine::Behaviour {
public:
    engine::Animator* Animator() const { return m_animator.Get(); }
    /// Called by the animation event at the end of the hide animation; listeners stay subscribed.
    void OnAnimatorHideFinished();

    engine::Event<> EventHideFinished;
    engine::Handle<engine::Animator> m_animator;
};

} // namespace rewards
