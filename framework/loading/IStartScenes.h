#pragma once

#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace framework {

/// The scene operations start-up needs, by build index; implemented over the scene manager.
class IStartScenes {
public:
    virtual ~IStartScenes() = default;
    virtual int SceneCountInBuildSettings() const = 0;
    virtual int LoadedSceneCount() const = 0;
    /// True when the scene of the build index is loaded and valid.
    virtual bool IsSceneLoaded(int buildIndex) const = 0;
    /// Loads the scene additively; completes with success only when it is loaded and valid.
    virtual std::shared_ptr<AbstractCommand> LoadSceneAdditive(int buildIndex) = 0;
    /// Unloads the scene with every object embedded in it.
    virtual std::shared_ptr<AbstractCommand> UnloadScene(int buildIndex) = 0;
};

} // namespace framework
