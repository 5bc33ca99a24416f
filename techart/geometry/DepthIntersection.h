#pragma once

namespace engine {
class Mesh;
class Transform;
} // namespace engine

namespace techart {

/// Whether a model reaches deep enough through a blade-like object.
class DepthIntersection {
public:
    /// True when the model's vertices within maxDistance of the intersecting object (in its local
    /// space) reach deeper than requiredDepth on both sides of its local x = 0 plane.
    static bool Intersect(const engine::Transform& intersectionTransform,
                          const engine::Transform& modelTransform, const engine::Mesh& mesh,
                          float requiredDepth, float maxDistance);
};

} // namespace techart
