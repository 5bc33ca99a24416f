/*
 * Stores colour and alpha keys as two separate lists and samples them at a time. SetKeys caps and
 * sorts each list, and Evaluate relies on that order when it searches for the keys around t. One
 * sampling template serves both lists, with small functions that read and blend the key type.
 */
#include "engine/math/Gradient.h"

#include "engine/log/Log.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

template <typename Key>
void KeepSortedAndCapped(std::vector<Key>& keys, const char* kind) {
    if (keys.size() > Gradient::kMaxKeys) {
        Log::Warning("Gradient::SetKeys: " + std::to_string(keys.size()) + " " + kind +
                     " keys given, keeping the first " + std::to_string(Gradient::kMaxKeys));
        keys.resize(Gradient::kMaxKeys);
    }
    // Sorting comes after the cap, so the keys kept are the first ones given, not the earliest in
    // time. Stability matters for equal times: the first of such keys applies at that time and the
    // last one starts the next stretch.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
}

/// Samples sorted keys at t: `value` reads a key, `blend` mixes two values by a factor.
template <typename Key, typename Value, typename ValueOf, typename Blend>
Value SampleKeys(const std::vector<Key>& keys, float t, GradientMode mode, ValueOf value, Blend blend) {
    // The list must not be empty, since front() is read at once; Evaluate checks this before each
    // call.
    if (t <= keys.front().time) {
        return value(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (t > next.time) {
            continue;
        }
        // `next` is now the first key at or after t. With keys at 0, 0.5 and 1 and t = 0.6, Fixed
        // returns the key at 1, while Blend mixes the last two by 0.2.
        if (mode == GradientMode::Fixed) {
            return value(next);
        }
        const Key& previous = keys[i - 1];
        return blend(value(previous), value(next), InverseLerp(previous.time, next.time, t));
    }
    return value(keys.back());
}

} // namespace

Gradient::Gradient()
    : m_colorKeys{{Color::White, 0.0f}, {Color::White, 1.0f}}, m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    KeepSortedAndCapped(colorKeys, "colour");
    KeepSortedAndCapped(alphaKeys, "alpha");
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    Color result = Color::White;
    if (!m_colorKeys.empty()) {
        result = SampleKeys<GradientColorKey, Color>(
            m_colorKeys, t, m_mode, [](const GradientColorKey& key) { return key.color; },
            [](const Color& a, const Color& b, float k) { return Color::LerpUnclamped(a, b, k); });
    }
    result.a = 1.0f;
    if (!m_alphaKeys.empty()) {
        result.a = SampleKeys<GradientAlphaKey, float>(
            m_alphaKeys, t, m_mode, [](const GradientAlphaKey& key) { return key.alpha; },
            [](float a, float b, float k) { return LerpUnclamped(a, b, k); });
    }
    return result;
}

} // namespace engine
