/*
 * Eases the focus from its present place to targetFocusPos in one routine, which each start stops
 * and replaces.
 */
#include "techart/eyes/EyesStraightMovement.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<EyesStraightMovement>("EyesStraightMovement").Base<BaseEyesMovement>();

void EyesStraightMovement::OnStart() {
    KillMovement();
    movement = StartRoutine(Movement());
}

void EyesStraightMovement::KillMovement() {
    StopRoutine(movement);
}

engine::Routine EyesStraightMovement::Movement() {
    // Taken once, so the start stays fixed while currFocusPos moves; without a handler the last
    // focus serves.
    const glm::vec3 from = handler ? handler->FocusPos() : currFocusPos;
    const float duration = Settings().MovementDuration();
    // Made apart from the co_await, whose temporaries the compiler would destroy twice.
    engine::Routine progress = DoProgress(duration, [this, from](float t) {
        // The target is read at every step, so changing it midway bends the path.
        currFocusPos = engine::Lerp(from, targetFocusPos, engine::Clamp01(Settings().EvaluateMovement(t)));
    });
    co_await std::move(progress);
}

} // namespace techart
