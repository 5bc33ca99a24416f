/*
 * Drives one star's animator by triggers, either at once or after a delay run by a routine. The
 * routine's handle is kept so that a later delayed show can stop it and take its place.
 */
#include "rewards/result/widgets/UIStarElement.h"

#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<UIStarElement>("UIStarElement")
                       .FullName("Quarn.ResultScreen.UI.Widgets.UIStarElement")
                       .Base<ViewElement>();
const auto kFields = engine::FieldRegistration<UIStarElement>("UIStarElement")
                         .Field("m_starAnimator", &UIStarElement::m_starAnimator);

} // namespace

void UIStarElement::Awake() {
    // A star switched off and on again keeps the state it had.
    if (m_starAnimator) {
        m_starAnimator->SetKeepStateOnDisable(true);
    }
}

void UIStarElement::Show(float delay) {
    if (delay <= 0.0f) {
        SetTrigger("show");
        return;
    }
    // Without this stop, two delayed shows in a row would both fire their trigger.
    StopRoutine(m_showCoroutine);
    m_showCoroutine = StartRoutine(ShowAfter(delay));
}

engine::Routine UIStarElement::ShowAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    SetTrigger("show");
    // The wait is over, so the handle no longer names a show that is pending.
    m_showCoroutine = {};
}

void UIStarElement::ShowForce() {
    SetTrigger("showForce");
}

void UIStarElement::HideForce() {
    SetTrigger("hideForce");
}

// Every trigger goes through here, so a star with no animator set does nothing and needs no check
// in the callers.
void UIStarElement::SetTrigger(const char* trigger) {
    if (m_starAnimator) {
        m_starAnimator->SetTrigger(trigger);
    }
}

} // namespace rewards
