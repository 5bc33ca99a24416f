/*
 * Fulfils the start-up scene interface through a borrowed scene manager: counts are answered in
 * place, while loads and unloads come back as commands for the caller to execute.
 */
#pragma once

#include "engine/scene/SceneManager.h"
#include "framework/loading/IStartScenes.h"

namespace framework {

/// The start-up scene steps over the engine's scene manager.
class SceneManagerStartScenes : public IStartScenes {
public:
    explicit SceneManagerStartScenes(engine::SceneManager& scenes) : m_scenes(scenes) {}

    int SceneCountInBuildSettings() const override { return m_scenes.SceneCountInBuildSettings(); }
    int LoadedSceneCount() const override { return m_scenes.SceneCount(); }
    bool IsSceneLoaded(int buildIndex) const override;
    std::shared_ptr<AbstractCommand> LoadSceneAdditive(int buildIndex) override;
    std::shared_ptr<AbstractCommand> UnloadScene(int buildIndex) override;

private:
    // Not owned: it must outlive this object.
    engine::SceneManager& m_scenes;
};

} // namespace framework
