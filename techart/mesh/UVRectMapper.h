#pragma once

#include "engine/math/Rect.h"

namespace engine {
class Mesh;
class Transform;
} // namespace engine

namespace techart {

/// Top-down planar texture coordinates inside a world rectangle.
class UVRectMapper {
public:
    /// Texture set 0 of every vertex becomes its world (x, z) as a fraction of the rect (x and y of the
    /// rect are world x and z). A rect without area is refused with an error.
    static void Map(const engine::Transform& transform, engine::Mesh& mesh, const engine::Rect& rect);
};

} // namespace techart
