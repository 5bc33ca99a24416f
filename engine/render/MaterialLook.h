#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

/// How a material looks to every backend: the properties the built-in shaders share.
struct MaterialLook {
    /// "_BaseColor", else "_Color", else white; white for no material.
    static Color BaseColor(const Material* material);
    /// "_MainTex", else "_BaseMap"; null when neither is set.
    static const Texture* MainTexture(const Material* material);
    /// True for materials drawn blended after the opaque ones (render queue 3000 and up, or a base colour
    /// that is not opaque). They neither cast nor receive shadows.
    static bool IsTransparent(const Material* material);
    /// "MaskWeight", 0..1: how far the surface is washed towards "_MaskColor" (white when unset).
    static float MaskWeight(const Material* material);
    static Color MaskColor(const Material* material);
};

} // namespace engine
