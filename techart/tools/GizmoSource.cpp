/*
 * Registers itself with the render system while switched on; each frame it is asked to append to,
 * it wraps in a Gizmos and passes to the component's OnDrawGizmos.
 */
#include "techart/tools/GizmoSource.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace techart {

void GizmoSource::AppendToFrame(engine::RenderFrame& frame) {
    Gizmos gizmos(frame);
    OnDrawGizmos(gizmos);
}

void GizmoSource::StartGizmos() {
    // The flag keeps a second start from adding the source twice.
    if (engine::Engine* engine = engine::Engine::Current(); engine != nullptr && !m_drawing) {
        engine->System<engine::RenderSystem>().AddSource(*this);
        m_drawing = true;
    }
}

void GizmoSource::StopGizmos() {
    if (engine::Engine* engine = engine::Engine::Current(); engine != nullptr && m_drawing) {
        if (auto* render = engine->FindSystem<engine::RenderSystem>()) {
            render->RemoveSource(*this);
        }
    }
    // Cleared even when no engine is left, so a later start can register again.
    m_drawing = false;
}

} // namespace techart
