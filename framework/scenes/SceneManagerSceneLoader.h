#pragma once

#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "framework/modules/ISceneLoader.h"

#include <memory>

namespace framework {

/// The module system's scene loads over the engine's scene manager: a module scene's extra bindings
/// join its scene context's install, and SceneLoaded follows the loads this loader started.
class SceneManagerSceneLoader : public ISceneLoader {
public:
    SceneManagerSceneLoader(engine::SceneManager& scenes, engine::ProjectContextHolder& holder)
        : m_scenes(scenes), m_holder(holder) {}

    void LoadScene(const std::string& sceneName, SceneLoadMode mode, ExtraBindings extraBindings) override;
    void UnloadScene(const std::string& sceneName) override;
    engine::Event<const std::string&>& SceneLoaded() override { return m_sceneLoaded; }
    engine::Event<const std::string&, const std::string&>& SceneLoadFailed() override {
        return m_sceneLoadFailed;
    }

private:
    engine::SceneManager& m_scenes;
    engine::ProjectContextHolder& m_holder;
    engine::Event<const std::string&> m_sceneLoaded;
    engine::Event<const std::string&, const std::string&> m_sceneLoadFailed;
    /// Completion handlers of loads still running check it, so none outlives this loader.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
