/*
 * Turns the object on each update by speed times frame time, so 90 degrees per second over a 0.02
 * s frame gives 1.8 degrees; with no current engine it stays still.
 */
#include "framework/utils/RotateTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<RotateTransform>("RotateTransform").Base<engine::Behaviour>();
}

void RotateTransform::Update() {
    const engine::Engine* running = engine::Engine::Current();
    if (running != nullptr) {
        GetTransform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), m_rotationSpeed * running->GetTime().DeltaTime(),
                              engine::Space::World);
    }
}

} // namespace framework
