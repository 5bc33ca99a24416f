#pragma once

#include <functional>

namespace engine {

class Scene;

/// Single unloads every other scene (objects kept across loads stay); Additive adds to them.
enum class LoadSceneMode { Single = 0, Additive = 1 };

/// How a scene is loaded.
struct LoadSceneParameters {
    LoadSceneMode mode = LoadSceneMode::Single;
    /// Runs once the scene's objects exist with their fields filled, before any of them awakes
    /// (after SceneManager::sceneObjectsCreated): a loader's extra bindings go here.
    std::function<void(const Scene&)> beforeAwake;
};

} // namespace engine
