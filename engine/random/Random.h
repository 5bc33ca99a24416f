#pragma once

#include "engine/random/RandomGenerator.h"

namespace engine {

/// The process-wide random stream the game draws from, through static calls. It starts from
/// seed 0, so an unseeded run repeats; the executable seeds it (for instance from --seed).
/// Code that wants its own stream, unaffected by these draws, keeps a RandomGenerator.
class Random {
public:
    static void InitState(int seed) { Global().InitState(seed); }
    static RandomState State() { return Global().State(); }
    static void SetState(const RandomState& state) { Global().SetState(state); }

    /// See RandomGenerator::Range: max excluded, (max, min] when min > max, min when equal.
    static int Range(int min, int max) { return Global().Range(min, max); }
    /// Both ends included.
    static float Range(float min, float max) { return Global().Range(min, max); }
    /// In [0, 1], both included.
    static float Value() { return Global().Value(); }
    static glm::vec3 InsideUnitSphere() { return Global().InsideUnitSphere(); }
    static glm::vec3 OnUnitSphere() { return Global().OnUnitSphere(); }
    static glm::vec2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
    static glm::quat Rotation() { return Global().Rotation(); }

    /// The generator behind the static calls.
    static RandomGenerator& Global();
};

} // namespace engine
