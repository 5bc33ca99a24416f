/*
 * Uploads a material's gradient, eight slots of colours and alphas with their times, into the
 * uniform arrays of a program. The program must be in use already, since glUniform calls write to
 * the current one.
 */
#include "engine/render/gl/GlMaterialUniforms.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

constexpr int kGradientSlots = 8;

/// The property ids of the gradient slots, worked out once.
struct GradientIds {
    std::array<ShaderPropertyId, kGradientSlots> colors{};
    std::array<ShaderPropertyId, kGradientSlots> colorTimes{};
    std::array<ShaderPropertyId, kGradientSlots> alphas{};
    std::array<ShaderPropertyId, kGradientSlots> alphaTimes{};

    GradientIds() {
        for (int k = 0; k < kGradientSlots; ++k) {
            const std::string slot = std::to_string(k);
            colors[static_cast<std::size_t>(k)] = PropertyToId("_Color" + slot);
            colorTimes[static_cast<std::size_t>(k)] = PropertyToId("_ColorTime" + slot);
            alphas[static_cast<std::size_t>(k)] = PropertyToId("_Alpha" + slot);
            alphaTimes[static_cast<std::size_t>(k)] = PropertyToId("_AlphaTime" + slot);
        }
    }
};

} // namespace

void GlMaterialUniforms::ApplyGradient(GlProgram& program, const Material& material) {
    // Built on the first call, so later draws do not put together 32 property names and look up
    // their ids again.
    static const GradientIds ids;
    std::array<glm::vec4, kGradientSlots> colors{};
    std::array<float, kGradientSlots> colorTimes{};
    std::array<float, kGradientSlots> alphas{};
    std::array<float, kGradientSlots> alphaTimes{};
    for (std::size_t k = 0; k < kGradientSlots; ++k) {
        // Slots the material does not set fall back to magenta, an alpha of 1 and times of -1, so
        // the arrays are filled in full.
        colors[k] = material.GetColor(ids.colors[k], Color::Magenta).ToVec4();
        colorTimes[k] = material.GetFloat(ids.colorTimes[k], -1.0f);
        alphas[k] = material.GetFloat(ids.alphas[k], 1.0f);
        alphaTimes[k] = material.GetFloat(ids.alphaTimes[k], -1.0f);
    }
    // The vec4s lie back to back, so the address of the first float reaches all 32.
    glUniform4fv(program.Uniform("uColors"), kGradientSlots, &colors[0].x);
    glUniform1fv(program.Uniform("uColorTimes"), kGradientSlots, colorTimes.data());
    glUniform1fv(program.Uniform("uAlphas"), kGradientSlots, alphas.data());
    glUniform1fv(program.Uniform("uAlphaTimes"), kGradientSlots, alphaTimes.data());
    // Keeps the count within the uploaded slots: 12 becomes 8 and -1 becomes 0.
    glUniform1i(program.Uniform("uColorCount"), std::clamp(material.GetInt("_Colors"), 0, kGradientSlots));
    glUniform1i(program.Uniform("uAlphaCount"), std::clamp(material.GetInt("_Alphas"), 0, kGradientSlots));
}

} // namespace engine
