/*
 * Moves a held item between its held, loose and rag-doll states by switching two collider sets and
 * the rigidbody, and breaks it by swapping the whole look for a broken one. Owner, colliders, body
 * and effects are kept as handles that are tested before use, since each may be empty or may
 * outlive its target. Setup has to run before ParentPerson can return an owner. A break runs
 * through DestroyItem, then ThrowDebris and PlayDestroyFX; the detached debris stays listed until
 * OnDestroy removes it.
 */
#include "game/combat/BaseHandItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/combat/IHandItemOwner.h"
#include "game/loop/GameConfig.h"

namespace game {
namespace {

// Nothing in this file reads kType or kFields; constructing them is what performs the
// registration.
const auto kType = engine::TypeRegistration<BaseHandItem>("BaseHandItem")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<BaseHandItem>()
                         .Field("m_meshRenderer", &BaseHandItem::m_meshRenderer)
                         .Field("m_rigidbody", &BaseHandItem::m_rigidbody)
                         .Field("m_physicsColliders", &BaseHandItem::m_physicsColliders)
                         .Field("m_colliders", &BaseHandItem::m_colliders)
                         .Field("m_defaultMeshTransform", &BaseHandItem::m_defaultMeshTransform)
                         .Field("m_destroyMeshTransform", &BaseHandItem::m_destroyMeshTransform)
                         .Field("m_destroyFX", &BaseHandItem::m_destroyFX)
                         .Field("m_destroyOverrideFX", &BaseHandItem::m_destroyOverrideFX)
                         .Field("m_destroyForceRange", &BaseHandItem::m_destroyForceRange)
                         .Field("m_isDestroyEnemy", &BaseHandItem::m_isDestroyEnemy)
                         .Field("m_isDestroyPlayer", &BaseHandItem::m_isDestroyPlayer)
                         .Field("m_isDestroyShield", &BaseHandItem::m_isDestroyShield)
                         .Field("m_isDestroyableShield", &BaseHandItem::m_isDestroyableShield)
                         .Field("m_isDestroyEnemyWeapon", &BaseHandItem::m_isDestroyEnemyWeapon)
                         .Field("m_isDestroyPlayerWeapon", &BaseHandItem::m_isDestroyPlayerWeapon)
                         .Field("m_isDestroyInvulnerability", &BaseHandItem::m_isDestroyInvulnerability)
                         .Field("m_isRV", &BaseHandItem::m_isRV);

// Switches the group's whole game object. An empty handle is skipped, so an item without a broken
// look needs no special case.
void SetShown(const engine::Handle<engine::Transform>& group, bool shown) {
    if (engine::Transform* transform = group.Get()) {
        transform->GetGameObject().SetActive(shown);
    }
}

// Drops handles whose collider is gone. The result holds raw pointers, so use it at once rather
// than storing it.
std::vector<engine::Collider*> Live(const std::vector<engine::Handle<engine::Collider>>& colliders) {
    std::vector<engine::Collider*> live;
    for (const auto& collider : colliders) {
        if (engine::Collider* target = collider.Get()) {
            live.push_back(target);
        }
    }
    return live;
}

/// A copy of an effect's particle modules on a new object under the parent, with the anchor's local pose.
engine::ParticleSystem* CopyEffect(const engine::ParticleSystem& effect, const engine::Transform& anchor) {
    // The copy becomes a sibling of the anchor, which is why the anchor's local angles and
    // position can be taken over unchanged below. The scale is set to 1, whatever the anchor's own
    // scale.
    engine::GameObject* object = engine::GameObject::Create(effect.Name() + " (break)", anchor.Parent());
    object->SetLayer(anchor.GetGameObject().Layer());
    engine::Transform& transform = object->GetTransform();
    transform.SetLocalEulerAngles(anchor.LocalEulerAngles());
    transform.SetLocalPosition(anchor.LocalPosition());
    transform.SetLocalScale(glm::vec3(1.0f));
    auto* copy = object->AddComponent<engine::ParticleSystem>();
    // These four modules are what the copy takes over; other settings of the effect stay at the
    // new component's defaults.
    copy->Main() = effect.Main();
    copy->Emission() = effect.Emission();
    copy->Shape() = effect.Shape();
    copy->Lifetime() = effect.Lifetime();
    return copy;
}

} // namespace

// The configuration and the platform are optional: IsArmedAdWeapon and DestroyItem test them for
// null before use.
void BaseHandItem::InjectDependencies(engine::DiContainer& container) {
    m_gameConfig = container.TryResolve<game::GameConfig>();
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
    m_platform = container.TryResolve<engine::Platform>();
}

void BaseHandItem::Awake() {
    SetShown(m_destroyMeshTransform, false);
    SetShown(m_defaultMeshTransform, true);
}

void BaseHandItem::OnDestroy() {
    // Debris was detached from the item when thrown, so it would not go away with the item's
    // hierarchy and has to be destroyed piece by piece.
    for (const auto& body : m_childRigidbodies) {
        if (engine::Rigidbody* debris = body.Get()) {
            debris->GetGameObject().SetActive(false);
            engine::Object::Destroy(&debris->GetGameObject());
        }
    }
    m_childRigidbodies.clear();
}

void BaseHandItem::Setup(IHandItemOwner* parentPerson) {
    m_parentPerson = parentPerson;
    // The interface pointer cannot tell whether its object still exists, so the same owner is also
    // held through a component handle. An owner that is not a component leaves the handle empty,
    // and ParentPerson then returns null.
    m_parentPersonComponent = dynamic_cast<engine::Component*>(parentPerson);
    SetCollidersEnabled(m_physicsColliders, false);
}

IHandItemOwner* BaseHandItem::ParentPerson() const {
    return m_parentPersonComponent ? m_parentPerson : nullptr;
}

std::vector<engine::Collider*> BaseHandItem::PhysicsColliders() const {
    return Live(m_physicsColliders);
}

std::vector<engine::Collider*> BaseHandItem::Colliders() const {
    return Live(m_colliders);
}

// Without a game configuration the answer is false, even for an item flagged m_isRV.
bool BaseHandItem::IsArmedAdWeapon() const {
    return m_isRV && m_gameConfig != nullptr && m_gameConfig->RvWeaponDestroyDamageObjects();
}

void BaseHandItem::SetCollidersEnabled(const std::vector<engine::Handle<engine::Collider>>& colliders,
                                       bool enabled) const {
    for (engine::Collider* collider : Live(colliders)) {
        collider->SetEnabled(enabled);
    }
}

// The body becomes kinematic before the colliders change, so physics does not push an item that
// follows the hand.
void BaseHandItem::SwitchToTriggerState() {
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    SetCollidersEnabled(m_physicsColliders, false);
    SetCollidersEnabled(m_colliders, true);
}

void BaseHandItem::SwitchToColliderState() {
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
    // One set goes off before the other comes on, so the item does not act as trigger and solid at
    // once.
    SetCollidersEnabled(m_colliders, false);
    SetCollidersEnabled(m_physicsColliders, true);
    GetTransform().SetParent(nullptr, true);
}

void BaseHandItem::SwitchToPhysicsState() {
    SetCollidersEnabled(m_colliders, false);
    SetCollidersEnabled(m_physicsColliders, true);
    // A broken item has already given up its body in DestroyItem. The flag is tested as well
    // because SetIsDestroyed can set it without a break.
    if (engine::Rigidbody* body = m_rigidbody.Get(); body != nullptr && !m_isDestroyed) {
        body->SetKinematic(true);
    }
}

// Forwards to the virtual two-argument overload, so a subclass that overrides that one also
// handles this call. Without an anchor the position is zero, which PlayDestroyFX reads as no
// position given.
void BaseHandItem::DestroyItem(engine::ParticleSystem* overrideFX) {
    const engine::ParticleSystem* anchor = m_destroyFX.Get();
    DestroyItem(overrideFX, anchor != nullptr ? anchor->GetTransform().Position() : glm::vec3(0.0f));
}

void BaseHandItem::DestroyItem(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition) {
    // Without a whole look there is nothing to break: no effect or haptic plays and the item is
    // not marked destroyed.
    if (!m_defaultMeshTransform) {
        return;
    }
    SetShown(m_defaultMeshTransform, false);
    if (m_destroyMeshTransform) {
        SetShown(m_destroyMeshTransform, true);
        ThrowDebris();
    }
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        engine::Object::Destroy(body);
        // The handle is emptied along with the destroy request, so later state switches find no
        // body and change just the colliders.
        m_rigidbody.Reset();
    }
    SetCollidersEnabled(m_colliders, false);
    PlayDestroyFX(overrideFX, globalFXPosition);
    if (m_platform != nullptr) {
        m_platform->GetHaptics().Play(engine::HapticImpact::Light);
    }
    m_isDestroyed = true;
}

// Expects a live m_destroyMeshTransform, which DestroyItem checks before calling.
void BaseHandItem::ThrowDebris() {
    // The pieces leave the broken look on the first throw. The flag keeps a repeated break from
    // collecting them or pushing them again.
    if (m_debrisCollected) {
        return;
    }
    m_debrisCollected = true;
    for (engine::Rigidbody* debris :
         m_destroyMeshTransform->GetComponentsInChildren<engine::Rigidbody>(true)) {
        // Recorded before it is detached, because afterwards this list is the item's remaining
        // link to the piece.
        m_childRigidbodies.emplace_back(debris);
        debris->GetTransform().SetParent(nullptr, true);
        debris->SetKinematic(false);
        debris->SetUseGravity(true);
        // The rotated vector (1, 1, 1) keeps its length of about 1.73, and the force multiplies
        // it. With the default range of 1 to 2 the impulse is therefore between about 1.73 and
        // 3.46.
        const glm::vec3 direction = engine::Random::Rotation() * glm::vec3(1.0f);
        const float force = engine::Random::Range(m_destroyForceRange.x, m_destroyForceRange.y);
        debris->AddForce(direction * force, engine::ForceMode::Impulse);
    }
}

void BaseHandItem::PlayDestroyFX(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition) {
    engine::ParticleSystem* anchor = m_destroyFX.Get();
    // The position decides whether the override plays, not where: the copy takes the anchor's
    // pose. With an override and an anchor, (0, 2, 0) plays the copy, while (0, 0, 0) falls
    // through to the item's own effect.
    if (overrideFX != nullptr && globalFXPosition != glm::vec3(0.0f) && anchor != nullptr) {
        engine::ParticleSystem* copy = CopyEffect(*overrideFX, anchor->GetTransform());
        copy->Play();
        engine::GameObject* object = &copy->GetGameObject();
        // The copy is made for one break, so it schedules the removal of its own object after the
        // effect's main duration.
        copy->Invoke([object] { engine::Object::Destroy(object); }, copy->Main().duration);
    } else if (anchor != nullptr) {
        anchor->Play();
    }
}

} // namespace game
