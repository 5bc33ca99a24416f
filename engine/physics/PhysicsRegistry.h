#pragma once

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/SlotMap.h"

namespace engine {

/// The records of one world and the way back from a Bullet object to them.
class PhysicsRegistry {
public:
    SlotMap<BodyRecord, BodyTag>& Bodies() { return m_bodies; }
    const SlotMap<BodyRecord, BodyTag>& Bodies() const { return m_bodies; }
    SlotMap<ColliderRecord, ColliderTag>& Colliders() { return m_colliders; }
    const SlotMap<ColliderRecord, ColliderTag>& Colliders() const { return m_colliders; }
    SlotMap<JointRecord, JointTag>& Joints() { return m_joints; }
    LayerMatrix& Layers() { return m_layers; }
    const LayerMatrix& Layers() const { return m_layers; }

    /// Marks a Bullet object as standing for a body or a collider slot.
    static void TagObject(btCollisionObject& object, PhysicsObjectKind kind, std::uint32_t index);
    static PhysicsObjectKind KindOf(const btCollisionObject& object);

    /// The collider a Bullet object stands for; childIndex picks a child of a body's compound shape.
    /// Null for objects the world did not make.
    ColliderId ColliderOf(const btCollisionObject& object, int childIndex) const;
    /// The body an object belongs to: the body itself, or the body a trigger is attached to.
    BodyId BodyOf(const btCollisionObject& object) const;
    /// The layers an object can collide as; 0 when it takes part in nothing.
    std::uint32_t LayersOf(const btCollisionObject& object) const;

private:
    SlotMap<BodyRecord, BodyTag> m_bodies;
    SlotMap<ColliderRecord, ColliderTag> m_colliders;
    SlotMap<JointRecord, JointTag> m_joints;
    LayerMatrix m_layers;
};

} // namespace engine
