#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

/// The whole state of a random generator; saving and restoring it replays the same draws.
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;

    bool operator==(const RandomState&) const = default;
};

/// A xorshift128 random stream. Only integer arithmetic and exact float operations are used,
/// so one seed gives the same numbers on every platform and compiler.
class RandomGenerator {
public:
    /// Seeded with 0 until InitState is called.
    RandomGenerator() { InitState(0); }
    explicit RandomGenerator(int seed) { InitState(seed); }

    /// Restarts the stream from a seed.
    void InitState(int seed);
    RandomState State() const { return m_state; }
    /// Restores a state read by State(). The all-zero state (which would draw 0 for ever) is
    /// refused with an error logged, and the current state kept.
    void SetState(const RandomState& state);

    /// The next raw 32 bits.
    std::uint32_t NextUInt();

    /// An integer from min (included) towards max (excluded): [min, max) when min < max,
    /// (max, min] when min > max, and min itself when they are equal.
    int Range(int min, int max);
    /// A float between min and max, both included (either order).
    float Range(float min, float max);
    /// A float in [0, 1], both included.
    float Value();

    /// A point inside or on the unit sphere, uniform by volume.
    glm::vec3 InsideUnitSphere();
    /// A point on the unit sphere, uniform by area.
    glm::vec3 OnUnitSphere();
    /// A point inside or on the unit circle, uniform by area.
    glm::vec2 InsideUnitCircle();
    /// A rotation drawn uniformly from all rotations.
    glm::quat Rotation();

private:
    /// A uniform value in [-1, 1].
    float Signed();

    RandomState m_state;
};

} // namespace engine
