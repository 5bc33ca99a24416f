#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

/// Sets material properties as uniforms of the built-in programs.
struct GlMaterialUniforms {
    /// The "_Color{k}", "_ColorTime{k}", "_Alpha{k}", "_AlphaTime{k}", "_Colors" and "_Alphas" values.
    static void ApplyGradient(GlProgram& program, const Material& material);
};

} // namespace engine
