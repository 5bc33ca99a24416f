#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

/// An asynchronous scene load or unload. It never completes inside the call that starts it: the
/// scene manager advances it on later frames. Routines can co_await a shared_ptr to it.
class SceneOperation {
public:
    explicit SceneOperation(Scene scene) : m_scene(std::move(scene)) {}
    SceneOperation(const SceneOperation&) = delete;
    SceneOperation& operator=(const SceneOperation&) = delete;

    /// 0 when started, 1 when done (failed ones too).
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool Succeeded() const { return m_done && m_error.empty(); }
    /// Why it failed; empty otherwise.
    const std::string& Error() const { return m_error; }
    /// The scene loaded or unloaded (invalid once an unloaded scene is gone).
    const Scene& GetScene() const { return m_scene; }

    /// Raised once when the operation is done, after the scene events.
    Event<SceneOperation&> Completed;

    // Scene manager side.
    void SetProgress(float progress) { m_progress = progress; }
    void Finish(std::string error = {});

private:
    Scene m_scene;
    float m_progress = 0.0f;
    bool m_done = false;
    std::string m_error;
};

} // namespace engine
