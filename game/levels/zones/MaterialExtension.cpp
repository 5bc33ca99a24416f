/*
 * Copies a gradient into numbered material properties, first filling all slots with marker values,
 * then overwriting as many as there are keys.
 */
#include "game/levels/zones/MaterialExtension.h"

#include "engine/math/Gradient.h"
#include "engine/render/Material.h"

#include <string>

namespace game {

void MaterialExtension::SetGradient(engine::Material& material, const engine::Gradient& gradient) {
    const auto slot = [](const char* name, std::size_t k) { return name + std::to_string(k); };
    // A material may be written again with a shorter gradient; without this reset, old keys would
    // remain in the slots past the new ones.
    for (std::size_t k = 0; k < kSlots; ++k) {
        material.SetColor(slot("_Color", k), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
        material.SetFloat(slot("_ColorTime", k), -1.0f);
        material.SetFloat(slot("_Alpha", k), -1.0f);
        material.SetFloat(slot("_AlphaTime", k), -1.0f);
    }
    const auto& colors = gradient.ColorKeys();
    // With two colour keys, slots 0 and 1 are set, and slots 2 to 7 keep magenta and time -1.
    for (std::size_t k = 0; k < colors.size() && k < kSlots; ++k) {
        material.SetColor(slot("_Color", k), colors[k].color);
        material.SetFloat(slot("_ColorTime", k), colors[k].time);
    }
    const auto& alphas = gradient.AlphaKeys();
    for (std::size_t k = 0; k < alphas.size() && k < kSlots; ++k) {
        material.SetFloat(slot("_Alpha", k), alphas[k].alpha);
        material.SetFloat(slot("_AlphaTime", k), alphas[k].time);
    }
    material.SetInt("_Colors", static_cast<int>(colors.size()));
    material.SetInt("_Alphas", static_cast<int>(alphas.size()));
}

} // namespace game
