/*
 * Flies an item through the world with a single tween and hides it on arrival. Start records the
 * local pose that ResetWeapon later restores. StartFly, DestroyItem, ResetWeapon and OnDestroy
 * each stop the running flight first, so two tweens do not compete for the position.
 */
#include "game/combat/DynamicWeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<DynamicWeaponController>("DynamicWeaponController").Base<WeaponController>();
const auto kFields = engine::FieldRegistration<DynamicWeaponController>()
                         .Field("m_flyDistance", &DynamicWeaponController::m_flyDistance)
                         .Field("m_flyDuration", &DynamicWeaponController::m_flyDuration)
                         .Field("m_ease", &DynamicWeaponController::m_ease);

} // namespace

void DynamicWeaponController::Start() {
    WeaponController::Start();
    m_startLocalPosition = GetTransform().LocalPosition();
    m_startLocalRotation = GetTransform().LocalRotation();
}

void DynamicWeaponController::OnDestroy() {
    KillFlight();
    WeaponController::OnDestroy();
}

void DynamicWeaponController::KillFlight() {
    m_tween.Kill();
    m_tween = {};
}

void DynamicWeaponController::StartFly(const glm::vec3& direction) {
    KillFlight();
    engine::GameObject& object = GetGameObject();
    // A finished flight leaves the object inactive, so a new launch has to switch it on again.
    if (!IsActiveAndEnabled()) {
        object.SetActive(true);
        SetEnabled(true);
    }
    engine::Transform& transform = GetTransform();
    transform.SetParent(nullptr, true);
    // Computed after detaching, in world space. The direction's length scales the distance: with
    // the default of 3, a unit vector along x flies 3 units, and one of length 2 flies 6.
    const glm::vec3 target = transform.Position() + direction * m_flyDistance;
    engine::Handle<engine::Rigidbody> body = m_rigidbody;
    engine::Handle<engine::Transform> moved(&transform);
    // The body is preferred over the transform, and both are held by handle because either can
    // vanish during the flight.
    auto getter = [body, moved] {
        return body ? body->Position() : moved ? moved->Position() : glm::vec3(0.0f);
    };
    auto setter = [body, moved](const glm::vec3& position) {
        if (body) {
            body->MovePosition(position);
        } else if (moved) {
            moved->SetPosition(position);
        }
    };
    engine::Handle<engine::GameObject> flying(&object);
    m_tween = engine::Tween::To(getter, setter, target, m_flyDuration)
                  .SetEase(m_ease)
                  .SetUpdate(body ? engine::TweenUpdate::Fixed : engine::TweenUpdate::Scaled)
                  .SetTarget(Lifetime())
                  .OnComplete([this, flying] {
                      if (flying) {
                          m_tween = {};
                          flying->SetActive(false);
                      }
                  });
}

void DynamicWeaponController::DestroyItem(engine::ParticleSystem* overrideFX,
                                          const glm::vec3& globalFXPosition) {
    // The base break removes the rigidbody. A flight still running would then move the broken item
    // through its transform and hide it on arrival.
    KillFlight();
    WeaponController::DestroyItem(overrideFX, globalFXPosition);
}

void DynamicWeaponController::ResetWeapon() {
    KillFlight();
    GetGameObject().SetActive(true);
    // Local values, so the resulting place depends on the parent at the time of the call.
    GetTransform().SetLocalPosition(m_startLocalPosition);
    GetTransform().SetLocalRotation(m_startLocalRotation);
}

} // namespace game
