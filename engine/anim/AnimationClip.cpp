/*
 * Turns a state's running time into clip time: 2.5 s in a 2 s clip gives 0.5 looping, else 2.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::LocalTime(float stateTime) const {
    if (length <= 0.0f) {
        return 0.0f;
    }
    return loop ? std::fmod(std::max(0.0f, stateTime), length) : std::clamp(stateTime, 0.0f, length);
}

} // namespace engine
