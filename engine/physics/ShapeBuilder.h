#pragma once

#include "engine/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {

/// Turns collider shapes into Bullet shapes at a given object scale.
class ShapeBuilder {
public:
    /// Empty when the shape can be built; otherwise what is wrong with it.
    static std::string Validate(const ColliderShape& shape);
    /// The shape must have passed Validate.
    static std::unique_ptr<btCollisionShape> Build(const ColliderShape& shape, const glm::vec3& scale);
};

} // namespace engine
