/*
 * Registers the light type and keeps each light listed with the render system from enabling to
 * disabling.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const auto lightType = TypeRegistration<Light>("Light").FullName("Engine.Light").Base<Behaviour>();

} // namespace

void Light::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        m_system = &engine->System<RenderSystem>();
        m_system->AddLight(*this);
    }
}

void Light::OnDisable() {
    // Still null if no engine was current on enabling, as nothing was added then.
    if (m_system != nullptr) {
        m_system->RemoveLight(*this);
        m_system = nullptr;
    }
}

} // namespace engine
