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

/// The surface of a collider: how it grips, rolls and bounces. Two surfaces in contact combine as Bullet
/// does: friction and bounciness multiply, rolling friction is each side's rolling friction times the other
/// side's friction.
struct PhysicsMaterial {
    float friction = 0.5f;
    /// Resistance to rolling and to spinning in place; without it a ball rolls for ever on a flat floor.
    float rollingFriction = 0.0f;
    float bounciness = 0.0f;
};

/// When a dynamic body falls asleep: slower than both speeds for the given time.
struct SleepThresholds {
    /// Metres per second.
    float velocity = 0.2f;
    /// Radians per second.
    float angularVelocity = 0.25f;
    /// Seconds.
    float time = 2.0f;
};

/// The contact reports a collider wants; values combine as flags.
enum class ContactEvents : std::uint32_t {
    None = 0,
    CollisionEnter = 1,
    CollisionStay = 2,
    CollisionExit = 4,
    TriggerEnter = 8,
    TriggerStay = 16,
    TriggerExit = 32,
    All = 63,
};

constexpr ContactEvents operator|(ContactEvents a, ContactEvents b) {
    return static_cast<ContactEvents>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr ContactEvents operator&(ContactEvents a, ContactEvents b) {
    return static_cast<ContactEvents>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr ContactEvents operator~(ContactEvents a) {
    return static_cast<ContactEvents>(~static_cast<std::uint32_t>(a) &
                                      static_cast<std::uint32_t>(ContactEvents::All));
}
constexpr bool HasFlag(ContactEvents value, ContactEvents flag) {
    return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flag)) != 0;
}

/// Number of collision layers; layers are 0..kLayerCount-1.
inline constexpr int kLayerCount = 32;
/// A layer mask that selects every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

} // namespace engine
