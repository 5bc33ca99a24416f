/*
 * Subscribes to scene creation and passes one container to the injectable components under each
 * new scene's roots. Scenes created before the subscription are not covered.
 */
#include "framework/scenes/SceneInjection.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/SceneManager.h"

namespace framework {

void SceneInjection::InjectScenesFrom(engine::SceneManager& scenes,
                                      std::weak_ptr<engine::DiContainer> container) {
    // Capturing the weak pointer keeps this subscription from extending the container's life.
    // Locking it holds the container for one scene's injection, and a disposed container is
    // treated like a missing one.
    scenes.sceneObjectsCreated.Add([container](engine::Scene scene) {
        auto live = container.lock();
        if (!live || live->IsDisposed()) {
            return;
        }
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            InjectObject(*live, *root);
        }
    });
}

void SceneInjection::InjectObject(engine::DiContainer& container, engine::GameObject& object) {
    for (engine::IInjectable* injectable : object.GetComponentsInChildren<engine::IInjectable>(true)) {
        injectable->InjectDependencies(container);
    }
}

} // namespace framework
