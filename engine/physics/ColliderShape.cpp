/*
 * Builds shape descriptions by setting the kind and the fields that kind uses. The other fields
 * keep their defaults, so readers must go by the kind first.
 */
#include "engine/physics/ColliderShape.h"

namespace engine {

ColliderShape ColliderShape::Box(glm::vec3 size) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.size = size;
    return shape;
}

ColliderShape ColliderShape::Sphere(float radius) {
    ColliderShape shape;
    shape.kind = Kind::Sphere;
    shape.radius = radius;
    return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float height, int axis) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.radius = radius;
    shape.height = height;
    shape.axis = axis;
    return shape;
}

ColliderShape ColliderShape::ConvexMesh(std::vector<glm::vec3> points) {
    ColliderShape shape;
    shape.kind = Kind::ConvexMesh;
    // The points come in by value, so a caller that passes a temporary pays for no copy.
    shape.points = std::move(points);
    return shape;
}

} // namespace engine
