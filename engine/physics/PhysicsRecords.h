#pragma once

#include "engine/physics/BodySettings.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/PhysicsHandle.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

/// What a Bullet collision object stands for, kept in its user index.
enum class PhysicsObjectKind : int { Foreign = 0, Body = 1, Collider = 2 };

/// A collider as the world keeps it.
struct ColliderRecord {
    ColliderSettings settings;
    std::unique_ptr<btCollisionShape> shape;
    /// Static and trigger colliders live in their own collision object; solid attached ones in the body's.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    /// Position in the body's compound shape, -1 when not part of it.
    int childIndex = -1;
    bool dirty = false;
    bool shapeDirty = true;
    /// Destroyed while reports were being delivered; removed right after.
    bool pendingDestroy = false;

    bool IsAttached() const { return !settings.body.IsNull(); }
    bool HasOwnObject() const { return settings.enabled && (!IsAttached() || settings.isTrigger); }
    bool IsSolidChild() const { return settings.enabled && IsAttached() && !settings.isTrigger; }
};

/// A rigid body as the world keeps it.
struct BodyRecord {
    BodySettings settings;
    /// The body's shape when it has several solid colliders or an offset one.
    std::unique_ptr<btCompoundShape> compound;
    /// The body's shape while it has no solid collider.
    std::unique_ptr<btEmptyShape> emptyShape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool dirty = false;
    bool pendingDestroy = false;
    std::vector<ColliderId> colliders;
    /// Solid colliders in child-shape order.
    std::vector<ColliderId> solidChildren;
    std::vector<JointId> joints;
    /// Union of the layers of the solid colliders.
    std::uint32_t layerBits = 0;
    glm::vec3 velocityBeforeStep{0.0f};
    /// Placed by a call since the last step; kinematic bodies move only so, and report it as moved.
    bool placedByCall = false;
};

/// A character joint as the world keeps it.
struct JointRecord {
    std::unique_ptr<btConeTwistConstraint> constraint;
    BodyId body;
    BodyId connectedBody;
};

} // namespace engine
