/*
 * Handles a weapon's contacts in a fight and draws its aiming line. Trigger contacts need a
 * running fight and two armed weapons, and HandItemContactRules then decides which of them break.
 * Solid contacts follow a separate path that ignores the fight state and breaks this weapon on an
 * invulnerable part of an opposing fighter.
 */
#include "game/combat/WeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/combat/DynamicWeaponController.h"
#include "game/combat/HandItemSides.h"
#include "game/combat/IFightLevel.h"
#include "game/combat/IHandItemOwner.h"
#include "game/combat/IInvulnerablePart.h"
#include "game/combat/ShieldController.h"

#include <typeinfo>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<WeaponController>("WeaponController").Base<BaseHandItem>();
const auto kFields = engine::FieldRegistration<WeaponController>()
                         .Field("m_handDummy", &WeaponController::m_handDummy)
                         .Field("m_trajectoryLine", &WeaponController::m_trajectoryLine)
                         .Field("m_trajectoryDrawDistance", &WeaponController::m_trajectoryDrawDistance);

} // namespace

engine::Transform* WeaponController::StartTrajectoryDraw() {
    return &GetTransform();
}

// A weapon without a parent counts as dropped, except a DynamicWeaponController, which stays armed
// while it flies free.
bool WeaponController::IsArmed() const {
    return GetTransform().Parent() != nullptr ||
           dynamic_cast<const DynamicWeaponController*>(this) != nullptr;
}

void WeaponController::Start() {
    if (engine::LineRenderer* line = m_trajectoryLine.Get()) {
        line->GetGameObject().SetActive(false);
    }
}

void WeaponController::DrawTrajectory() {
    engine::LineRenderer* line = m_trajectoryLine.Get();
    engine::Transform* start = StartTrajectoryDraw();
    if (line == nullptr || start == nullptr) {
        return;
    }
    line->GetGameObject().SetActive(true);
    // The points below are world positions, so the line must not add its own transform to them.
    line->SetUseWorldSpace(true);
    const glm::vec3 from = start->Position();
    // The start may be a bullet, but the direction is this weapon's. From (0, 1, 0) with forward
    // (0, 0, 1) and distance 2 the line ends at (0, 1, -2). The points are fixed at this call, so
    // a moving weapon needs a new call.
    line->SetPositions({from, from - GetTransform().Forward() * m_trajectoryDrawDistance});
}

// Looked up anew at each call, so a change of level is noticed. A level that is not an IFightLevel
// clears the remembered handle and gives null.
IFightLevel* WeaponController::FightLevel() {
    engine::Component* level =
        GameDataModel() != nullptr ? GameDataModel()->AbstractCustomLevelInfo() : nullptr;
    auto* fightLevel = dynamic_cast<IFightLevel*>(level);
    m_fightLevelInfo = fightLevel != nullptr ? level : nullptr;
    return fightLevel;
}

void WeaponController::OnTriggerEnter(engine::Collider& other) {
    IFightLevel* level = FightLevel();
    if (level == nullptr || !IsArmed() || !level->IsFightState()) {
        return;
    }
    engine::Rigidbody* body = other.AttachedRigidbody();
    if (body == nullptr) {
        return;
    }
    IHandItemOwner* owner = ParentPerson();
    if (const auto* shield = body->GetComponent<ShieldController>()) {
        // Shields settle their own contacts; a weapon only ignores its own owner's shield.
        if (owner == nullptr || owner->HasHandItem(*shield)) {
            return;
        }
    }
    // Another fighter's shield gets this far, and leaves here if its body carries no weapon as
    // well.
    auto* otherWeapon = body->GetComponent<WeaponController>();
    if (otherWeapon == nullptr || otherWeapon == this || !otherWeapon->IsArmed() ||
        (owner != nullptr && owner->HasHandItem(*otherWeapon))) {
        return;
    }
    // The side comes from the fighter above the touched body, not from the other weapon's owner;
    // without one it counts as None.
    const IHandItemOwner* touched = body->GetComponentInParent<IHandItemOwner>();
    const HandItemBreaks breaks =
        HandItemContactRules::WeaponMeetsWeapon(SideOf(*this, owner), SideOf(*otherWeapon, touched));
    // Taken before this weapon can be destroyed, as the other one may still need it afterwards.
    engine::ParticleSystem* ownFX = DestroyOverrideFX();
    if (breaks.first) {
        DestroyItem(otherWeapon->DestroyOverrideFX());
    }
    if (breaks.second) {
        otherWeapon->DestroyItem(ownFX);
    }
}

void WeaponController::OnCollisionEnter(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts) {
        engine::Collider* other = contact.otherCollider;
        engine::Rigidbody* body = other != nullptr ? other->AttachedRigidbody() : nullptr;
        IHandItemOwner* person = body != nullptr ? body->GetComponentInParent<IHandItemOwner>() : nullptr;
        IHandItemOwner* owner = ParentPerson();
        // Passes over bodies without a fighter, the weapon's own holder and the dead.
        if (person == nullptr || person->HasHandItem(*this) || !person->IsAlive() || person == owner) {
            continue;
        }
        // typeid compares the concrete classes, so fighters of the same class as the owner are not
        // opponents here. The null test must come first, since typeid on a dereferenced null
        // pointer throws.
        if (owner != nullptr && typeid(*owner) == typeid(*person)) {
            continue;
        }
        if (person->IsWinner() || IsDestroyInvulnerability()) {
            continue;
        }
        const auto* part = other->GetComponentInParent<IInvulnerablePart>();
        // An ownerless weapon does not break on an invulnerable part.
        if (part != nullptr && part->IsInvulnerable() && owner != nullptr) {
            DestroyItem(nullptr, contact.point);
        }
    }
}

} // namespace game
