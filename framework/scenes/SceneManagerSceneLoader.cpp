/*
 * Starts scene loads, attaches the caller's extra bindings to the new scene's context and turns
 * each load's completion into a loaded or failed event carrying the requested name. Unloading is
 * passed straight on and raises neither event.
 */
#include "framework/scenes/SceneManagerSceneLoader.h"

#include "engine/di/Context.h"
#include "engine/scene/SceneOperation.h"

namespace framework {

void SceneManagerSceneLoader::LoadScene(const std::string& sceneName, SceneLoadMode mode,
                                        ExtraBindings extraBindings) {
    const auto engineMode =
        mode == SceneLoadMode::Single ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive;
    std::shared_ptr<engine::SceneOperation> operation =
        m_scenes.LoadSceneAsync(sceneName, engine::LoadSceneParameters{engineMode, {}});
    const engine::Scene scene = operation->GetScene();
    // An unknown name gives an invalid scene whose operation fails (logged by the manager).
    if (extraBindings && scene.IsValid()) {
        // The bindings and scene are captured by value because LoadScene's locals may be gone when
        // the setup runs. Root objects are fetched inside the inner callback, so they reflect the
        // scene at install time.
        m_holder.AddSceneSetup(scene, [extraBindings, scene](engine::Context& context) {
            context.AddExtraBindings([extraBindings, scene](engine::DiContainer& container) {
                extraBindings(container, scene.GetRootGameObjects());
            });
        });
    }
    std::weak_ptr<int> alive = m_lifetime;
    operation->Completed.Add([this, alive, sceneName](engine::SceneOperation& done) {
        // Must precede any use of this: once the loader is destroyed, its members are gone and the
        // token has expired.
        if (alive.expired()) {
            return;
        }
        if (done.Succeeded()) {
            m_sceneLoaded(sceneName);
        } else {
            m_sceneLoadFailed(sceneName, done.Error());
        }
    });
}

void SceneManagerSceneLoader::UnloadScene(const std::string& sceneName) {
    m_scenes.UnloadSceneAsync(sceneName);
}

} // namespace framework
