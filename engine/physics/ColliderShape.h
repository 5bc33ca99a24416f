#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

/// The geometry of a collider in its own unscaled space; the collider's centre and scale place it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh };

    Kind kind = Kind::Sphere;
    /// Box: full edge lengths.
    glm::vec3 size{1.0f};
    /// Sphere and capsule.
    float radius = 0.5f;
    /// Capsule: total length along its axis, caps included.
    float height = 2.0f;
    /// Capsule: 0 = X, 1 = Y, 2 = Z.
    int axis = 1;
    /// Convex mesh: the hull is built around these points.
    std::vector<glm::vec3> points;

    static ColliderShape Box(glm::vec3 size);
    static ColliderShape Sphere(float radius);
    static ColliderShape Capsule(float radius, float height, int axis = 1);
    static ColliderShape ConvexMesh(std::vector<glm::vec3> points);
};

} // namespace engine
