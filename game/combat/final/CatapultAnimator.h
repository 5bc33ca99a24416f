#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// The catapult's animator and the two moments its clips report: the catapult has come up, the arm has
/// thrown.
class CatapultAnimator : public engine::Behaviour {
public:
    engine::Event<> EventThrowFinished;
    engine::Event<> EventShowFinished;

    /// Resets the listed triggers, then sets the named one.
    void SetTrigger(const std::string& triggerName, const std::vector<std::string>& resetTriggers = {});
    /// True once the animator has its graph.
    bool IsInitialized() const;

    /// Animation events of the show and throw clips.
    void OnAnimatorShowFinished();
    void OnAnimatorThrowFinished();

    engine::Animator* Animator() const { return m_animator.Get(); }

    engine::Handle<engine::Animator> m_animator;
};

} // namespace game
