#pragma once

#include <vector>

namespace engine {

/// One point of an animation curve with the slopes (value per unit time) on each side.
/// An infinite tangent makes the segment next to it a step that holds the left key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// What a curve does outside its first and last key.
enum class CurveWrapMode {
    /// Hold the end key's value.
    Clamp = 0,
    /// Repeat the key span.
    Loop = 1,
    /// Repeat the key span forwards then backwards.
    PingPong = 2,
};

/// A curve through keyframes, cubic Hermite between neighbouring keys.
/// Keys are always kept sorted by time. An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys in any order; they are sorted.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line through (t0, v0) and (t1, v1); one key when t0 equals t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-shaped ease from (t0, v0) to (t1, v1) with flat ends; one key when t0 equals t1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    /// Inserts the key in time order and returns its index; -1 (nothing added) when a key already
    /// sits at that time.
    int AddKey(const Keyframe& key);
    /// A key with flat tangents.
    int AddKey(float time, float value);

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    /// Replaces every key; they are sorted.
    void SetKeys(std::vector<Keyframe> keys);

    CurveWrapMode PreWrapMode() const { return m_preWrapMode; }
    void SetPreWrapMode(CurveWrapMode mode) { m_preWrapMode = mode; }
    CurveWrapMode PostWrapMode() const { return m_postWrapMode; }
    void SetPostWrapMode(CurveWrapMode mode) { m_postWrapMode = mode; }

private:
    /// A time outside the key span brought inside it by the wrap mode of that side.
    float WrapTime(float time) const;

    std::vector<Keyframe> m_keys;
    CurveWrapMode m_preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode m_postWrapMode = CurveWrapMode::Clamp;
};

} // namespace engine
