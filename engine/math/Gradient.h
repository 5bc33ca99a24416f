#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

/// A colour stop of a gradient; the alpha of `color` is ignored (alpha keys carry it).
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

/// An alpha stop of a gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// How a gradient fills the space between keys.
enum class GradientMode {
    /// Linear blend between neighbouring keys.
    Blend = 0,
    /// Each key's value fills the stretch from the previous key up to and including its own time.
    Fixed = 1,
};

/// A colour ramp over [0, 1] with separate colour and alpha keys, at most kMaxKeys of each.
/// Before the first key the first key's value holds, after the last the last one's.
class Gradient {
public:
    static constexpr std::size_t kMaxKeys = 8;

    /// Opaque white: one white colour key and one alpha-1 key at each end.
    Gradient();

    /// Replaces the keys, sorting each list by time. Lists over kMaxKeys keep their first kMaxKeys
    /// entries and log a warning.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphaKeys; }

    GradientMode Mode() const { return m_mode; }
    void SetMode(GradientMode mode) { m_mode = mode; }

    /// The colour at time t; white for no colour keys, alpha 1 for no alpha keys.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

} // namespace engine
