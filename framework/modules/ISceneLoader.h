#pragma once

#include "engine/core/Event.h"
#include "framework/modules/SceneLoadingSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class GameObject;
} // namespace engine

namespace framework {

/// The scene loading the module system needs; the scene layer's adapter implements it.
class ISceneLoader {
public:
    /// Applied to a new scene's container while it installs, with the scene's root objects.
    using ExtraBindings =
        std::function<void(engine::DiContainer&, const std::vector<engine::GameObject*>& roots)>;

    virtual ~ISceneLoader() = default;

    /// Starts loading the scene; SceneLoaded tells when it is in.
    virtual void LoadScene(const std::string& sceneName, SceneLoadMode mode, ExtraBindings extraBindings) = 0;
    /// Starts unloading a loaded scene (its container is disposed with it); not awaited.
    virtual void UnloadScene(const std::string& sceneName) = 0;
    /// Raised with the scene's name each time a scene has loaded.
    virtual engine::Event<const std::string&>& SceneLoaded() = 0;
    /// Raised with the scene's name and the reason when a load this loader started failed.
    virtual engine::Event<const std::string&, const std::string&>& SceneLoadFailed() = 0;
};

} // namespace framework
