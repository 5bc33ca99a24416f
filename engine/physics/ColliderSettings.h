#pragma once

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace engine {

/// Everything a collider is made of. The pose is in world space for a static collider and relative to the
/// body for an attached one; centre and shape are in the collider's own space and grow with its scale.
struct ColliderSettings {
    ColliderShape shape;
    /// The body this collider moves with; a null body makes a static collider.
    BodyId body;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 centre{0.0f};
    glm::vec3 scale{1.0f};
    /// A body takes the surface of its first solid collider.
    PhysicsMaterial material;
    /// Reports nobody asks for are not made (a collider on neither side of a report kind gets none).
    ContactEvents reports = ContactEvents::All;
    /// Triggers report overlaps and never push.
    bool isTrigger = false;
    bool enabled = true;
    /// 0..kLayerCount-1.
    int layer = 0;
    std::string tag;
    /// Not owned; handed back in contacts and query results so callers find their own object.
    void* userData = nullptr;
};

} // namespace engine
