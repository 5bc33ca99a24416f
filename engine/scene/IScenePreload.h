#pragma once

#include <string>
#include <vector>

namespace engine {

/// A component that needs assets loaded before its scene's objects are built (a scene context's
/// installers): the scene manager asks the component's prototype in the scene file for their keys and
/// waits for those loads.
class IScenePreload {
public:
    virtual ~IScenePreload() = default;
    virtual void CollectPreloads(std::vector<std::string>& keys) const = 0;
};

} // namespace engine
