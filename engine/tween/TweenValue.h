#pragma once

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// The arithmetic a value tween needs. Any T with T + (T - T) * float works (floats,
/// vectors, colours); rotations get their own rules below.
template <typename T>
struct TweenValue {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
    /// The change that leads from one value to another.
    static T Offset(const T& from, const T& to) { return to - from; }
    static T Add(const T& value, const T& change) { return value + change; }
    static T Scale(const T& change, float factor) { return change * factor; }
};

/// Rotations interpolate along the shortest arc; a relative change is a turn in local axes.
template <>
struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) {
        return glm::slerp(from, to, t);
    }
    static glm::quat Offset(const glm::quat& from, const glm::quat& to) { return glm::inverse(from) * to; }
    static glm::quat Add(const glm::quat& value, const glm::quat& change) { return value * change; }
    static glm::quat Scale(const glm::quat& change, float factor) {
        return glm::angleAxis(glm::angle(change) * factor, glm::axis(change));
    }
};

} // namespace engine
