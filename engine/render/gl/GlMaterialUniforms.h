#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

/// Reads the material properties the built-in programs use and sets them as uniforms.
struct GlMaterialUniforms {
    /// "_BaseColor", else "_Color", else white; white for no material.
    static Color BaseColor(const Material* material);
    /// "_MainTex", else "_BaseMap"; null when neither is set.
    static const Texture* MainTexture(const Material* material);
    /// True for materials drawn blended after the opaque ones.
    static bool IsTransparent(const Material* material);
    /// The "_Color{k}", "_ColorTime{k}", "_Alpha{k}", "_AlphaTime{k}", "_Colors" and "_Alphas" values.
    static void ApplyGradient(GlProgram& program, const Material& material);
};

} // namespace engine
