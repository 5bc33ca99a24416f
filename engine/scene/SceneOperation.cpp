/*
 * Ends a scene operation once; flag, progress and error are set before Completed, so its handlers
 * read the final state.
 */
#include "engine/scene/SceneOperation.h"

#include "engine/core/Guard.h"

namespace engine {

void SceneOperation::Finish(std::string error) {
    if (m_done) {
        return;
    }
    m_done = true;
    m_progress = 1.0f;
    m_error = std::move(error);
    Guarded("SceneOperation.Completed", m_scene.Name(), [this] { Completed(*this); });
}

} // namespace engine
