#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "rewards/result/widgets/ViewElement.h"

namespace rewards {

/// One star of the stars widget, played by its animator's "show", "showForce" and "hideForce".
class UIStarElement : public ViewElement {
public:
    /// Plays "show" after the delay (at once for 0 or less); a pending show is replaced.
    void Show(float delay);
    void ShowForce();
    void HideForce();

    engine::Handle<engine::Animator> m_starAnimator;

protected:
    void Awake() override;

private:
    engine::Routine ShowAfter(float delay);
    void SetTrigger(const char* trigger);

    engine::RoutineHandle m_showCoroutine;
};

} // namespace rewards
