#pragma once

#include <string>
#include <vector>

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

/// A clip as the state machine needs it: its length, whether it loops, and its events.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

} // namespace engine
