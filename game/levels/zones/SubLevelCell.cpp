/*
 * Adds animation to a strip cell. Setup and SetupDots differ only in the text they pass to
 * SetupSubLevel, which lets StripCell paint the cell and then mirrors the returned flag into two
 * animator bools. ShowCompleteAnimation fires a separate trigger from a routine, after an optional
 * delay.
 */
#include "game/levels/zones/SubLevelCell.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<SubLevelCell>("SubLevelCell").Base<StripCell>();
const auto kFields =
    engine::FieldRegistration<SubLevelCell>("SubLevelCell").Field("m_animator", &SubLevelCell::m_animator);

// The handle is resolved after the wait, since the animator may be gone by then; a zero or
// negative delay skips the wait.
engine::Routine CompleteAfter(float delay, engine::Handle<engine::Animator> animator) {
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
    }
    if (engine::Animator* target = animator.Get()) {
        target->SetTrigger("completed");
    }
}

} // namespace

void SubLevelCell::Setup(int levelNumber, int currentUserIndex) {
    SetupSubLevel(levelNumber, currentUserIndex, std::to_string(levelNumber));
}

void SubLevelCell::SetupDots(int levelNumber, int currentUserIndex) {
    SetupSubLevel(levelNumber, currentUserIndex, "...");
}

void SubLevelCell::SetupSubLevel(int levelNumber, int currentUserIndex, const std::string& text) {
    engine::Animator* animator = m_animator.Get();
    if (animator != nullptr) {
        // Both bools are cleared first so that a reused cell keeps no earlier state; a Next cell
        // leaves them cleared.
        animator->SetBool("is_current", false);
        animator->SetBool("is_completed", false);
    }
    const Flag flag = SetupCell(levelNumber, currentUserIndex, text);
    if (animator != nullptr && flag != Flag::Next) {
        animator->SetBool(flag == Flag::Prev ? "is_completed" : "is_current", true);
    }
}

void SubLevelCell::ShowCompleteAnimation(float delay) {
    // The earlier routine is stopped first, so a call made during its delay restarts the wait
    // instead of firing the trigger twice.
    m_showCompleteAnimationCoroutine.Stop();
    m_showCompleteAnimationCoroutine = StartRoutine(CompleteAfter(delay, m_animator));
}

} // namespace game
