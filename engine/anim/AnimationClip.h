#pragma once

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace engine {

/// A call the clip makes at a time of its timeline: the named method of the
/// animator's components, with an optional argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

/// One animated value: a property of the object at a path below the animator's
/// object ("" for the object itself), driven by a curve over the clip's time.
/// Properties are "localPosition.x", "localEulerAngles.y", "localScale.z" or
/// "Component.field" for a float field of a component.
struct AnimationCurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

/// A clip: its length, whether it loops, its animated values and its events.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;

    /// Clip-local time of a state that has run for `stateTime` seconds.
    float LocalTime(float stateTime) const;
};

} // namespace engine
