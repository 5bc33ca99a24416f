#pragma once

#include <memory>

namespace engine {
class DiContainer;
class GameObject;
class SceneManager;
} // namespace engine

namespace framework {

/// Gives the components of every scene that loads their dependencies from the application-wide
/// container, before any of them awakes.
class SceneInjection {
public:
    /// From now on, for every scene the manager builds; a container gone by then injects nothing.
    static void InjectScenesFrom(engine::SceneManager& scenes, std::weak_ptr<engine::DiContainer> container);
    /// Injects every component of the object and below it that implements IInjectable.
    static void InjectObject(engine::DiContainer& container, engine::GameObject& object);
};

} // namespace framework
