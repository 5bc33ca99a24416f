/*
 * Publishes objects that already exist in the scene as bindings, at two levels. The three managers
 * go into the parent container, where they can be resolved outside this scene's container too, and
 * the level loader stays in the scene's own. Each one passes through BindSceneObject, which wraps
 * the pointer without taking ownership.
 */
#include "game/loop/GameSceneInstaller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/DirectionLightManager.h"
#include "game/characters/handles/DummyManager.h"
#include "game/levels/LevelLoader.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<GameSceneInstaller>("GameSceneInstaller").Base<engine::InstallerBehaviour>();
const auto kFields = engine::FieldRegistration<GameSceneInstaller>("GameSceneInstaller")
                         .Field("m_camerasManager", &GameSceneInstaller::m_camerasManager)
                         .Field("m_directionLightManager", &GameSceneInstaller::m_directionLightManager)
                         .Field("m_dummyManager", &GameSceneInstaller::m_dummyManager)
                         .Field("m_levelLoader", &GameSceneInstaller::m_levelLoader);

/// A scene object as a binding: the scene owns it.
template <typename T>
std::shared_ptr<T> Unowned(T* object) {
    // The aliasing constructor with an empty owner gives a pointer that is not null but has a use
    // count of 0. Releasing the binding therefore never deletes the object, and the pointer is
    // valid only as long as the scene object exists.
    return std::shared_ptr<T>(std::shared_ptr<T>(), object);
}

template <typename T>
void BindSceneObject(engine::DiContainer& container, const engine::Handle<T>& object, const char* field) {
    // An unset handle costs only its own binding: the warning names the field and the remaining
    // objects are still bound.
    if (object == nullptr) {
        engine::Log::Warning(std::string("GameSceneInstaller: InstallBindings: ") + field + " is not set");
        return;
    }
    container.Bind<T>().FromInstance(Unowned(object.Get())).AsCached();
}

} // namespace

void GameSceneInstaller::InstallBindings(engine::DiContainer& container) {
    // Without a parent, all four objects end up in the scene's container.
    engine::DiContainer& parent = container.Parent() != nullptr ? *container.Parent() : container;
    BindSceneObject(parent, m_camerasManager, "m_camerasManager");
    BindSceneObject(parent, m_directionLightManager, "m_directionLightManager");
    BindSceneObject(parent, m_dummyManager, "m_dummyManager");
    BindSceneObject(container, m_levelLoader, "m_levelLoader");
}

} // namespace game
