#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"

namespace framework {

/// The publisher's splash: plays its animator's "show" and ends when the animator is back in "default".
class SplashScreenController : public engine::Behaviour {
public:
    /// Seconds the splash lasts; the animator plays at 1 / this speed.
    float m_screenTime = 2.5f;
    engine::Handle<engine::Animator> m_animator;
    /// The splash's animator graph (a text asset), given to an animator that has none yet.
    engine::AssetReference m_animatorGraph;
    /// Real seconds after which a splash that never reaches "default" is ended anyway.
    float m_timeout = 15.0f;

    void Initialize();
    void DeInitialize();
    /// True while the splash plays.
    bool IsShow() const { return m_showScreensRoutine.IsRunning(); }

private:
    engine::Routine ShowScreensRoutine();
    /// Loads m_animatorGraph into the animator when it has no graph.
    engine::Routine LoadAnimatorGraph();
    /// The graph has the trigger "show" and the resting state "default"; logged when it has not.
    bool FollowsTheSplashContract(const engine::Animator& animator) const;

    engine::RoutineHandle m_showScreensRoutine;
};

} // namespace framework
