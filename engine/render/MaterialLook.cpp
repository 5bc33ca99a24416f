/*
 * Answers what a backend needs to know about a material's look by reading its property table
 * through ids made once from the names. The methods keep no state and accept a null material, so
 * callers need no check of their own.
 */
#include "engine/render/MaterialLook.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr ShaderPropertyId kBaseColor = PropertyToId("_BaseColor");
constexpr ShaderPropertyId kColor = PropertyToId("_Color");
constexpr ShaderPropertyId kMainTex = PropertyToId("_MainTex");
constexpr ShaderPropertyId kBaseMap = PropertyToId("_BaseMap");
constexpr ShaderPropertyId kMaskWeight = PropertyToId("MaskWeight");
constexpr ShaderPropertyId kMaskColor = PropertyToId("_MaskColor");

} // namespace

Color MaterialLook::BaseColor(const Material* material) {
    if (material == nullptr) {
        return Color::White;
    }
    // The inner lookup runs first and serves as the fallback, so "_BaseColor" wins when both are
    // set.
    return material->GetColor(kBaseColor, material->GetColor(kColor, Color::White));
}

const Texture* MaterialLook::MainTexture(const Material* material) {
    if (material == nullptr) {
        return nullptr;
    }
    if (auto texture = material->GetTexture(kMainTex)) {
        // The local shared pointer ends here; the plain pointer stays valid only while something
        // else, such as the material, holds the texture.
        return texture.get();
    }
    return material->GetTexture(kBaseMap).get();
}

bool MaterialLook::IsTransparent(const Material* material) {
    // Either test is enough: queue 2000 with alpha 0.5 is transparent, and so is queue 3000 with
    // alpha 1.
    return material != nullptr && (material->renderQueue >= 3000 || BaseColor(material).a < 1.0f);
}

float MaterialLook::MaskWeight(const Material* material) {
    return material != nullptr ? Clamp01(material->GetFloat(kMaskWeight, 0.0f)) : 0.0f;
}

Color MaterialLook::MaskColor(const Material* material) {
    return material != nullptr ? material->GetColor(kMaskColor, Color::White) : Color::White;
}

} // namespace engine
