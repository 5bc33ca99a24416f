#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

/// A material as scene and template files write it: a shader and its main colour, plus the voxel blend
/// values ({"shader": "Gradient", "color": "#FFFFFF"}).
struct MaterialDescription {
    std::string shader = "Lit/VertexColor";
    Color color = Color::White;
    Color colorStart = Color::White;
    float transition = 0.0f;

    /// A new material with these values.
    std::shared_ptr<Material> Make() const;
};

} // namespace engine
