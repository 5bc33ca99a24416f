#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <any>
#include <optional>

namespace engine {

/// Where a template instance goes. The instantiating loader decides what it accepts as a parent
/// (the scene's handle of a transform); an empty parent puts the instance at the scene root.
struct InstantiateParameters {
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::any parent;
    /// With a parent and no position: keep the template's world placement instead of its local one.
    bool keepWorldPlacement = false;
};

} // namespace engine
