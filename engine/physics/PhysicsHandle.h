#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// A generation-checked reference to an object a PhysicsWorld owns; reads as invalid once the object is gone.
/// The default value refers to nothing.
template <typename Tag>
struct PhysicsHandle {
    std::uint32_t index = 0;
    /// 0 is never issued, so a default handle never matches a live object.
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const PhysicsHandle&, const PhysicsHandle&) = default;
};

struct BodyTag;
struct ColliderTag;
struct JointTag;

/// A rigid body.
using BodyId = PhysicsHandle<BodyTag>;
/// A collider: static, or attached to a body.
using ColliderId = PhysicsHandle<ColliderTag>;
/// A character joint between two bodies (or a body and the world).
using JointId = PhysicsHandle<JointTag>;

} // namespace engine

template <typename Tag>
struct std::hash<engine::PhysicsHandle<Tag>> {
    std::size_t operator()(const engine::PhysicsHandle<Tag>& handle) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{handle.generation} << 32) | handle.index);
    }
};
