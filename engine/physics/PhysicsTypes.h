#pragma once

#include <cstdint>

namespace engine {

/// How AddForce and AddTorque change a body's motion.
enum class ForceMode {
    /// A force in newtons, integrated over the next step, scaled by the inverse mass.
    Force = 0,
    /// An instant change of momentum, scaled by the inverse mass.
    Impulse = 1,
    /// An instant change of velocity, mass ignored.
    VelocityChange = 2,
    /// An acceleration integrated over the next step, mass ignored.
    Acceleration = 5,
};

/// How a dynamic body is kept from tunnelling through thin colliders.
enum class CollisionDetectionMode {
    Discrete = 0,
    /// Swept-sphere continuous detection for fast bodies.
    Continuous = 1,
    ContinuousDynamic = 2,
    /// Treated as Continuous.
    ContinuousSpeculative = 3,
};

/// Axes along or about which a body may not move; values combine as flags.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flag)) != 0;
}

/// Number of collision layers; layers are 0..kLayerCount-1.
inline constexpr int kLayerCount = 32;
/// A layer mask that selects every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

} // namespace engine
