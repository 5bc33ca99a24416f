/*
 * Settles what happens when a shield touches an armed weapon, on trigger and on solid contacts.
 * Both handlers find the weapon through the collider's body, skip one held by the shield's own
 * owner, ask HandItemContactRules who breaks and then destroy the losers. Each broken item gets
 * the other item's override effect.
 */
#include "game/combat/ShieldController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/HandItemSides.h"
#include "game/combat/WeaponController.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<ShieldController>("ShieldController").Base<BaseHandItem>();

/// The armed weapon carried by the collider's body, or null.
WeaponController* ArmedWeaponOn(const engine::Collider* collider) {
    // A weapon dropped from its parent is no longer armed and counts as no weapon here, unless it
    // is a flying one.
    engine::Rigidbody* body = collider != nullptr ? collider->AttachedRigidbody() : nullptr;
    auto* weapon = body != nullptr ? body->GetComponent<WeaponController>() : nullptr;
    return weapon != nullptr && weapon->IsArmed() ? weapon : nullptr;
}

} // namespace

void ShieldController::OnTriggerEnter(engine::Collider& other) {
    WeaponController* weapon = ArmedWeaponOn(&other);
    if (weapon == nullptr) {
        return;
    }
    // The weapon's own fighter comes first; the search above the body covers a weapon without one.
    // The body cannot be null here, as the weapon was found on it.
    const IHandItemOwner* person = weapon->ParentPerson();
    if (person == nullptr) {
        person = other.AttachedRigidbody()->GetComponentInParent<IHandItemOwner>();
    }
    IHandItemOwner* owner = ParentPerson();
    if (person == nullptr || (owner != nullptr && owner->HasHandItem(*weapon))) {
        return;
    }
    const HandItemBreaks breaks =
        HandItemContactRules::ShieldMeetsWeapon(SideOf(*this, owner), SideOf(*weapon, person));
    // Fetched before anything is destroyed, because the shield still needs it after the weapon's
    // DestroyItem.
    engine::ParticleSystem* weaponFX = weapon->DestroyOverrideFX();
    if (breaks.second) {
        weapon->DestroyItem(DestroyOverrideFX());
    }
    if (breaks.first) {
        DestroyItem(weaponFX);
    }
}

void ShieldController::OnCollisionEnter(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts) {
        WeaponController* weapon = ArmedWeaponOn(contact.otherCollider);
        if (weapon == nullptr) {
            continue;
        }
        // Unlike the trigger case, a missing fighter does not end the handling: it goes to the
        // rules as side None.
        const IHandItemOwner* person =
            contact.otherCollider->AttachedRigidbody()->GetComponentInParent<IHandItemOwner>();
        IHandItemOwner* owner = ParentPerson();
        // Skips just this contact, since the others in the collision may belong to different
        // bodies.
        if (owner != nullptr && owner->HasHandItem(*weapon)) {
            continue;
        }
        const HandItemBreaks breaks =
            HandItemContactRules::ShieldStrikesWeapon(SideOf(*this, owner), SideOf(*weapon, person));
        engine::ParticleSystem* weaponFX = weapon->DestroyOverrideFX();
        if (breaks.second) {
            weapon->DestroyItem(DestroyOverrideFX(), contact.point);
        }
        if (breaks.first) {
            DestroyItem(weaponFX, contact.point);
        }
    }
}

} // namespace game
