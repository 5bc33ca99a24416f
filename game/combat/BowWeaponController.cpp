/*
 * Animates a bow string by moving the depth of one point of a line renderer. Setup and ResetWeapon
 * place that point at the second hand's depth through FitString, and UseWeapon tweens it back to 0
 * after the base class has handled the shot. A bow without a usable line still shoots, just
 * without string movement.
 */
#include "game/combat/BowWeaponController.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<BowWeaponController>("BowWeaponController").Base<ShootWeaponController>();
const auto kFields = engine::FieldRegistration<BowWeaponController>()
                         .Field("m_lineRenderer", &BowWeaponController::m_lineRenderer)
                         .Field("m_resetDuration", &BowWeaponController::m_resetDuration)
                         .Field("m_resetEase", &BowWeaponController::m_resetEase);

// Index of the string's movable point. A line needs at least two points for it to exist, hence the
// PositionCount checks before it is used.
constexpr int kNock = 1;

} // namespace

void BowWeaponController::OnDestroy() {
    // Stopped before the base teardown, because the completion callback writes to this object.
    m_tween.Kill();
    ShootWeaponController::OnDestroy();
}

void BowWeaponController::Setup(IHandItemOwner* parentPerson) {
    ShootWeaponController::Setup(parentPerson);
    FitString();
}

void BowWeaponController::FitString() const {
    engine::LineRenderer* line = m_lineRenderer.Get();
    const engine::Transform* hand = HandDummy();
    if (line == nullptr || hand == nullptr || line->PositionCount() <= kNock) {
        return;
    }
    glm::vec3 nock = line->GetPosition(kNock);
    // The hand's world position is converted into the line's own space and just its z is used, so
    // the nock keeps its x and y even when the hand is off to the side.
    nock.z = line->GetTransform().InverseTransformPoint(hand->Position()).z;
    line->SetPosition(kNock, nock);
}

void BowWeaponController::UseWeapon() {
    ShootWeaponController::UseWeapon();
    engine::LineRenderer* line = m_lineRenderer.Get();
    if (line == nullptr || line->PositionCount() <= kNock) {
        return;
    }
    m_tween.Kill();
    // The callbacks capture a handle instead of the raw pointer, so they do nothing harmful if the
    // line disappears during the tween.
    const engine::Handle<engine::LineRenderer> string(line);
    // Runs from the current depth to 0. With the default linear ease and 0.2 duration, a nock at
    // -0.4 is at -0.2 after 0.1.
    m_tween = engine::Tween::To([string] { return string ? string->GetPosition(kNock).z : 0.0f; },
                                [string](float z) {
                                    if (string) {
                                        glm::vec3 nock = string->GetPosition(kNock);
                                        nock.z = z;
                                        string->SetPosition(kNock, nock);
                                    }
                                },
                                0.0f, m_resetDuration)
                  .SetEase(m_resetEase)
                  .SetTarget(Lifetime())
                  .OnComplete([this] { m_tween = {}; });
}

void BowWeaponController::ResetWeapon() {
    ShootWeaponController::ResetWeapon();
    // A shot leaves the nock heading for depth 0, so the string is fitted to the hand again.
    FitString();
}

} // namespace game
