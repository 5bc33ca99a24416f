/*
 * Answers scene queries straight from the engine's scene manager, and wraps loads and unloads in
 * commands whose lambdas call the manager only when Execute runs.
 */
#include "framework/scenes/SceneManagerStartScenes.h"

#include "framework/scenes/SceneOperationCommand.h"

namespace framework {

bool SceneManagerStartScenes::IsSceneLoaded(int buildIndex) const {
    const engine::Scene scene = m_scenes.GetSceneByBuildIndex(buildIndex);
    return scene.IsValid() && scene.IsLoaded();
}

std::shared_ptr<AbstractCommand> SceneManagerStartScenes::LoadSceneAdditive(int buildIndex) {
    // The lambda captures this, so the object and its scene manager must still exist when the
    // command executes.
    return std::make_shared<SceneOperationCommand>([this, buildIndex] {
        return m_scenes.LoadSceneAsync(buildIndex,
                                       engine::LoadSceneParameters{engine::LoadSceneMode::Additive, {}});
    });
}

std::shared_ptr<AbstractCommand> SceneManagerStartScenes::UnloadScene(int buildIndex) {
    return std::make_shared<SceneOperationCommand>(
        [this, buildIndex] { return m_scenes.UnloadSceneAsync(buildIndex); });
}

} // namespace framework
