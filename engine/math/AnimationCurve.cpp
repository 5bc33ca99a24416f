/*
 * Evaluates a curve by bringing the time into the key span, finding the two keys around it and
 * blending them with a cubic. The search relies on keys sorted by time, which SetKeys and AddKey
 * both maintain.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierKey(const Keyframe& x, const Keyframe& y) {
    return x.time < y.time;
}

// Blends two keys by the fraction s of the way between them. From value 0 at time 0 to value 10 at
// time 2 with flat tangents, time 1 gives s = 0.5, both value weights 0.5, and a result of 5.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // Also keeps the division below away from a zero span.
    if (span <= 0.0f || std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit time while s runs from 0 to 1, so they are scaled by the span.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) {
        return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
    }
    // From (0, 0) to (2, 10) the slope is 5; with it on both sides the cubic becomes a straight
    // line.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) {
        return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
    }
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The stable sort keeps keys that share a time in their given order; unlike AddKey, this lets
    // them in.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    m_keys = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // This finds the first key not earlier than the new one, so a key at the same time can only be
    // here.
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key, EarlierKey);
    if (at != m_keys.end() && at->time == key.time) {
        return -1;
    }
    const auto index = at - m_keys.begin();
    m_keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0.0f, 0.0f});
}

float AnimationCurve::WrapTime(float time) const {
    const float start = m_keys.front().time;
    const float end = m_keys.back().time;
    // A time inside the span takes the post mode too.
    const CurveWrapMode mode = time < start ? m_preWrapMode : m_postWrapMode;
    switch (mode) {
    case CurveWrapMode::Loop:
        return start + Repeat(time - start, end - start);
    case CurveWrapMode::PingPong:
        return start + PingPong(time - start, end - start);
    case CurveWrapMode::Clamp:
        break;
    }
    return Clamp(time, start, end);
}

float AnimationCurve::Evaluate(float time) const {
    // Must come before WrapTime, which reads the first and last key.
    if (m_keys.empty()) {
        return 0.0f;
    }
    if (m_keys.size() == 1) {
        return m_keys.front().value;
    }
    time = WrapTime(time);
    // Finds the first key strictly later than the time. With keys at 0, 1 and 2, time 1 picks the
    // pair 1 and 2, where s is 0 and key 1's value results.
    const auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{time, 0.0f, 0.0f, 0.0f}, EarlierKey);
    if (next == m_keys.begin()) {
        return m_keys.front().value;
    }
    if (next == m_keys.end()) {
        return m_keys.back().value;
    }
    return Hermite(*(next - 1), *next, time);
}

} // namespace engine
