/*
 * Offers start and stop commands for an eye movement, after Awake has initialised that movement
 * with its handler. Both commands quietly do nothing when a reference they need is unset.
 */
#include "techart/tools/EyesMovementTest.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<EyesMovementTest>("EyesMovementTest").Base<ExtendedBehaviour>();

const engine::FieldRegistration<EyesMovementTest> EyesMovementTest::s_fields =
    engine::FieldRegistration<EyesMovementTest>()
        .Field("handler", &EyesMovementTest::handler)
        .Field("movement", &EyesMovementTest::movement)
        .Field("target", &EyesMovementTest::target);

EyesMovementTest::EyesMovementTest() {
    AddMenuCommand("Start", [this] {
        if (movement && target) {
            // Aimed before it starts. The position is read each time the command runs, so running
            // it again picks up a target that has moved.
            movement->SetTarget(target->Position());
            movement->StartMovement();
        }
    });
    AddMenuCommand("Stop", [this] {
        if (movement) {
            movement->StopMovement();
        }
    });
}

void EyesMovementTest::Awake() {
    // The target may still be unset here, as only the start command uses it.
    if (!handler || !movement) {
        engine::Log::Error("EyesMovementTest: '" + Name() + "' needs a handler and a movement");
        return;
    }
    movement->Init(*handler);
}

} // namespace techart
