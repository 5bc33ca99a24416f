#pragma once

namespace engine {
class Gradient;
class Material;
} // namespace engine

namespace game {

/// Writes a colour gradient into the properties a gradient shader reads.
struct MaterialExtension {
    /// The most keys of each kind a gradient holds, and so the slots the shader reads.
    static constexpr int kSlots = 8;

    /// Slots "_Color{k}", "_ColorTime{k}", "_Alpha{k}" and "_AlphaTime{k}": every colour slot magenta and
    /// every float slot -1 first, then the gradient's keys in order; "_Colors" and "_Alphas" hold the key
    /// counts.
    static void SetGradient(engine::Material& material, const engine::Gradient& gradient);
};

} // namespace game
