#include "engine/random/RandomGenerator.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine {

void RandomGenerator::InitState(int seed) {
    // The seeding recurrence of the Mersenne twister spreads one integer over four words and can
    // never yield the all-zero state.
    constexpr std::uint32_t kMultiplier = 1812433253u;
    m_state.s0 = static_cast<std::uint32_t>(seed);
    m_state.s1 = m_state.s0 * kMultiplier + 1u;
    m_state.s2 = m_state.s1 * kMultiplier + 1u;
    m_state.s3 = m_state.s2 * kMultiplier + 1u;
}

void RandomGenerator::SetState(const RandomState& state) {
    if (state == RandomState{}) {
        Log::Error(
            "RandomGenerator::SetState: the all-zero state is not a valid state; keeping the current one");
        return;
    }
    m_state = state;
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t t = m_state.s0 ^ (m_state.s0 << 11);
    m_state.s0 = m_state.s1;
    m_state.s1 = m_state.s2;
    m_state.s2 = m_state.s3;
    m_state.s3 = m_state.s3 ^ (m_state.s3 >> 19) ^ t ^ (t >> 8);
    return m_state.s3;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    const std::int64_t span = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
    const auto width = static_cast<std::uint32_t>(span < 0 ? -span : span);
    const std::int64_t offset = NextUInt() % width;
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    // 23 bits over 2^23 - 1: every value is exact, and both 0 and 1 can come out.
    constexpr std::uint32_t kMask = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & kMask) / static_cast<float>(kMask);
}

float RandomGenerator::Signed() {
    return Value() * 2.0f - 1.0f;
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
    // Rejection from the cube keeps to exact arithmetic (no trigonometry that differs by platform).
    while (true) {
        const glm::vec3 point(Signed(), Signed(), Signed());
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

glm::vec3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const glm::vec3 point = InsideUnitSphere();
        const float squaredLength = glm::dot(point, point);
        if (squaredLength > 1e-6f) {
            return point / std::sqrt(squaredLength);
        }
    }
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const glm::vec2 point(Signed(), Signed());
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

glm::quat RandomGenerator::Rotation() {
    // A point uniform in the 4-D ball, pushed onto its surface, is a uniform unit quaternion.
    while (true) {
        const glm::vec4 point(Signed(), Signed(), Signed(), Signed());
        const float squaredLength = glm::dot(point, point);
        if (squaredLength <= 1.0f && squaredLength > 1e-6f) {
            const glm::vec4 unit = point / std::sqrt(squaredLength);
            return glm::quat(unit.w, unit.x, unit.y, unit.z);
        }
    }
}

} // namespace engine
