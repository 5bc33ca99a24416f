/*
 * Holds what the persons of a level share: life state, animations, weapons, jump, label data and
 * the way they die. Init makes a person alive and active, DeInit ends its running sequences and
 * releases the mesh, and OnDestroy calls DeInit as well. A hit travels from a listener on a body
 * part through OnInvulnerabilityCollisionEntered to CheckWeaponCollision, which asks KillsMe and
 * then calls Kill; that changes the state and fires the signal. Bodies, parts and controllers can
 * vanish while a tween, load or routine runs, so callbacks hold handles and test them.
 */
#include "game/characters/PersonBase.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/time/Time.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/characters/CountryCodes.h"
#include "game/characters/PersonConfig.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/body/InvulnerabilityCollider.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/body/VoxelBase.h"
#include "game/characters/body/VoxelMeshController.h"
#include "game/characters/handles/HandIKDummy.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/BaseHandItem.h"
#include "game/combat/IFightLevel.h"
#include "game/combat/WeaponController.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameSignals.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<PersonBase>("PersonBase")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable, IStats, IWeaponSetupListener, IHandItemOwner>();
// The registered name m_playerConfig stands for the asset reference; the member m_playerConfig is
// the loaded config, which Awake fills in.
const auto kFields = engine::FieldRegistration<PersonBase>()
                         .Field("m_personMesh", &PersonBase::m_personMesh)
                         .Field("m_movement", &PersonBase::m_movement)
                         .Field("m_isMove", &PersonBase::m_isMove)
                         .Field("m_statsHeight", &PersonBase::m_statsHeight)
                         .Field("m_playerConfig", &PersonBase::m_playerConfigReference);

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

/// The wave that pushes the released voxels apart: a thin capsule along Z growing for a tenth of a second.
constexpr float kWaveStartRadius = 0.1f;
constexpr float kWaveHeight = 5.0f;
// Radius gained per second: over the wave's 0.1 seconds that is 1.2, so it ends near 1.3.
constexpr float kWaveGrowth = 12.0f;
constexpr float kWaveDuration = 0.1f;
/// The invulnerability ripple: each voxel's look turns over a quarter second, voxels a millisecond apart.
constexpr float kRippleDuration = 0.25f;
constexpr float kRippleStep = 0.001f;

bool Approximately(float value, float target) {
    return std::fabs(value - target) < 1e-5f;
}

} // namespace

void PersonBase::InjectDependencies(engine::DiContainer& container) {
    // The bus, config and platform are optional: Kill and FinishRotate simply leave out what a
    // missing one would have done.
    m_signalBus = container.TryResolve<engine::SignalBus>();
    m_gameConfig = container.TryResolve<game::GameConfig>();
    m_gameData = container.TryResolve<framework::GameDataModel>();
    m_platform = container.TryResolve<engine::Platform>();
}

// Without a valid key the config stays null, and IsInAir and StopMoveAnimation then behave as if
// its angle were zero. A load already finished is read at once; otherwise the config arrives later
// through the callback.
void PersonBase::Awake() {
    if (!m_playerConfigReference.RuntimeKeyIsValid()) {
        return;
    }
    const engine::AssetOperationHandle handle =
        m_playerConfigReference.LoadAssetAsync(engine::TypeRegistry::Instance().Find<PersonConfig>());
    if (handle.IsDone()) {
        m_playerConfig = handle.Result().As<PersonConfig>();
        return;
    }
    handle.Completed().Add(
        [self = engine::Handle<PersonBase>(this)](const engine::AssetOperationHandle& done) {
            if (self) {
                self->m_playerConfig = done.Result().As<PersonConfig>();
            }
        });
}

void PersonBase::OnDestroy() {
    // The call is virtual, so an Enemy also drops its listeners and its skin load here.
    DeInit();
    if (m_playerConfigReference.IsValid()) {
        m_playerConfigReference.ReleaseAsset();
    }
}

bool PersonBase::HasHandItem(const BaseHandItem& item) const {
    const game::PersonMesh* body = PersonMesh();
    return body != nullptr && body->HasHandItem(item);
}

glm::vec3 PersonBase::GetGlobalPosition() const {
    return GetTransform().Position() + kUp * m_statsHeight;
}

glm::vec3 PersonBase::GetScreenPosition() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->WorldToScreenPoint(GetGlobalPosition()) : glm::vec3(0.0f);
}

glm::vec3 PersonBase::GetViewportPosition() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->WorldToViewportPoint(GetGlobalPosition()) : glm::vec3(0.0f);
}

// Drawn at the first request and kept, so later calls give the same flag. Range's upper bound is
// taken as exclusive: 47 codes give the indexes 0 to 46.
const std::string& PersonBase::CountryCode() {
    if (!m_countryCode || m_countryCode->empty()) {
        m_countryCode = std::string(COUNTRY_CODES[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(COUNTRY_CODES.size())))]);
    }
    return *m_countryCode;
}

std::string PersonBase::GetCountryCode() {
    return CountryCode();
}

bool PersonBase::IsLanding() const {
    return m_movement && m_movement->IsLanding;
}

engine::Animator* PersonBase::BodyAnimator() const {
    const game::PersonMesh* body = PersonMesh();
    return body != nullptr ? body->Animator() : nullptr;
}

void PersonBase::SetTrigger(const char* trigger) const {
    if (engine::Animator* animator = BodyAnimator()) {
        animator->SetTrigger(trigger);
    }
}

// Also clears the collider that Kill remembered, so a person can start again after a death.
void PersonBase::Init(engine::Transform* endPoint) {
    m_personState = EPersonState::alive;
    m_collisionedCollider = {};
    if (PersonMovement* movement = m_movement.Get()) {
        movement->Init(m_playerConfig, endPoint);
    }
    m_isActive = true;
}

// Enemy::DeInit builds on this. The weight sequence is ended before the mesh is released, so it no
// longer drives the IK of a released body.
void PersonBase::DeInit() {
    m_isActive = false;
    m_changeIkWeightSequence.Complete();
    m_changeIkWeightSequence.Kill();
    if (game::PersonMesh* body = PersonMesh()) {
        body->ReleaseMesh(false, true);
    }
    m_waveRadiusSequenct.Kill(true);
}

void PersonBase::ResetState() {
    m_personState = EPersonState::alive;
}

// Empty slots and items that are not weapons, such as a shield, fail the cast and are skipped, as
// are destroyed weapons.
void PersonBase::PrepareWeapons() {
    if (const game::PersonMesh* body = PersonMesh()) {
        for (const auto& item : body->PersonHandItems()) {
            auto* weapon = dynamic_cast<WeaponController*>(item.Get());
            if (weapon != nullptr && !weapon->IsDestroyed()) {
                weapon->PrepareWeapon();
            }
        }
    }
}

void PersonBase::UseWeapons() {
    if (const game::PersonMesh* body = PersonMesh()) {
        for (const auto& item : body->PersonHandItems()) {
            auto* weapon = dynamic_cast<WeaponController*>(item.Get());
            if (weapon != nullptr && !weapon->IsDestroyed()) {
                weapon->UseWeapon();
            }
        }
    }
}

// Unlike PrepareWeapons and UseWeapons this includes destroyed weapons, so they are reset as well.
void PersonBase::ResetWeapons() {
    if (const game::PersonMesh* body = PersonMesh()) {
        for (const auto& item : body->PersonHandItems()) {
            if (auto* weapon = dynamic_cast<WeaponController*>(item.Get())) {
                weapon->ResetWeapon();
            }
        }
    }
}

void PersonBase::SwitchWeaponsToColliderState() {
    if (const game::PersonMesh* body = PersonMesh()) {
        for (const auto& item : body->PersonHandItems()) {
            if (item) {
                item->SwitchToColliderState();
            }
        }
    }
}

void PersonBase::SwitchWeaponsToTriggerState() {
    if (const game::PersonMesh* body = PersonMesh()) {
        for (const auto& item : body->PersonHandItems()) {
            if (item) {
                item->SwitchToTriggerState();
            }
        }
    }
}

// Puts the left hand on a weapon held alone. It needs both hand handles; the left one attaches to
// the weapon's own grip or, when there is none, to the right hand handle, so that the left hand
// follows the right.
void PersonBase::OnSingleWeapon(WeaponController* weaponController) {
    const game::PersonMesh* body = PersonMesh();
    const IKController* controller = body != nullptr ? body->Controller() : nullptr;
    if (weaponController == nullptr || controller == nullptr) {
        return; // a lone shield, or no IK: nothing for the left hand to hold
    }
    HandIKDummy* left = nullptr;
    HandIKDummy* right = nullptr;
    for (const auto& handle : controller->DummyControllers()) {
        if (auto* hand = dynamic_cast<HandIKDummy*>(handle.Get())) {
            if (hand->Goal() == engine::AvatarIKGoal::LeftHand && left == nullptr) {
                left = hand;
            } else if (hand->Goal() == engine::AvatarIKGoal::RightHand && right == nullptr) {
                right = hand;
            }
        }
    }
    if (left != nullptr && right != nullptr) {
        engine::Transform* grip = weaponController->HandDummy();
        left->AttachTo(grip != nullptr ? grip : &right->GetTransform());
    }
}

void PersonBase::StartMoveAnimation() {
    if (m_isMove) {
        SetTrigger("run");
    }
}

void PersonBase::StopMoveAnimation() {
    SetTrigger("pose");
    // The height rotation goes back to 0 only when the config has a non-zero angle; with no config
    // or a zero angle it is left alone.
    if (m_playerConfig && !Approximately(m_playerConfig->Angle(), 0.0f) && m_movement) {
        m_movement->RotatePersonOnHeight(0.0f);
    }
}

void PersonBase::PlayDanceAnimation() {
    if (engine::Animator* animator = BodyAnimator()) {
        // Clears a pose request that may still be pending, so it cannot compete with the dance.
        animator->ResetTrigger("pose");
        animator->SetTrigger("dance");
    }
}

void PersonBase::PlaySitAnimation() {
    SetTrigger("sit");
}

void PersonBase::PlayLandingAnimation() {
    if (m_isMove) {
        SetTrigger("jump");
    }
}

// Judged by the configured angle and not by the jump itself: with a non-zero angle it is true even
// while the person stands. IsLanding reads the movement's own state.
bool PersonBase::IsInAir() const {
    return m_playerConfig && !Approximately(m_playerConfig->Angle(), 0.0f);
}

// A person that does not move, or has no movement, ignores the call, and neither callback runs.
void PersonBase::StartMove(Callback eventUpdate, Callback eventComplete,
                           const std::vector<glm::vec3>& movePoints) {
    if (m_isMove && m_movement) {
        m_movement->RawForward(std::move(eventUpdate), std::move(eventComplete), movePoints);
    }
}

void PersonBase::ResetJumpPoint(const glm::vec3& jumpPosition) {
    // A point closer than 0.00001 to the origin counts as none given; the jump then goes to the
    // person's mirror place, from (3, 0, 1) to (-3, 0, 1).
    if (glm::dot(jumpPosition, jumpPosition) < 1e-10f) {
        const glm::vec3 own = GetTransform().Position();
        m_jumpPoint = {-own.x, own.y, own.z};
    } else {
        m_jumpPoint = jumpPosition;
    }
}

// Without movement the call returns at once and onComplete is not called. After a jump it is
// called even if the person is gone by then, following the dance and the turn.
void PersonBase::Jump(bool isPlayDance, bool isFinishRotate, float jumpOffsetOx, Callback onComplete) {
    if (!m_isMove || !m_movement) {
        return;
    }
    // A positive difference moves the target away from x = 0 on either side: with jumpOffsetOx 1
    // and MoveOxOffset 0.5, a point at x = -4 becomes -4.5 and one at 4 becomes 4.5. An x of 0
    // counts as the positive side.
    const float sign = m_jumpPoint.x < 0.0f ? -1.0f : 1.0f;
    const glm::vec3 target =
        m_jumpPoint + sign * glm::vec3(jumpOffsetOx - m_movement->MoveOxOffset(), 0.0f, 0.0f);
    m_movement->Jump(target, [self = engine::Handle<PersonBase>(this), isPlayDance, isFinishRotate,
                              onComplete = std::move(onComplete)] {
        if (self && isPlayDance) {
            self->PlayDanceAnimation();
        }
        if (self && isFinishRotate) {
            self->FinishRotate();
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void PersonBase::FinishRotate() {
    if (m_movement && m_gameConfig) {
        m_movement->Rotate(m_gameConfig->FinishRotationAngle(), m_gameConfig->FinishRotationDuration(),
                           m_gameConfig->FinishRotationEase());
    }
}

void PersonBase::SetDefaultDummyPosition() {
    const game::PersonMesh* body = PersonMesh();
    if (IKController* controller = body != nullptr ? body->Controller() : nullptr) {
        controller->SetDefaultDummyPosition();
    }
}

// Ends the fight for a survivor: as the state is no longer alive, CheckWeaponCollision ignores
// later hits, and the IK weight fades to 0 so that the handles stop shaping the body.
void PersonBase::SwitchToWinnerState(bool isPlayDance) {
    m_personState = EPersonState::winner;
    if (const game::PersonMesh* body = PersonMesh()) {
        for (const auto& item : body->PersonHandItems()) {
            for (engine::Collider* collider : item ? item->Colliders() : std::vector<engine::Collider*>{}) {
                collider->SetTrigger(false);
            }
        }
    }
    // In the air the jump animation takes the place of the dance and turn, which the completion of
    // Jump can start instead.
    if (IsInAir()) {
        PlayLandingAnimation();
    } else if (isPlayDance) {
        PlayDanceAnimation();
        FinishRotate();
    }
    // Without an injected config a default one supplies the timings, so the weight still fades.
    const std::shared_ptr<game::GameConfig> config =
        m_gameConfig ? m_gameConfig : std::make_shared<game::GameConfig>();
    ChangeIKWeight(0.0f, config->FinishCameraDelay(), config->FinishIKWeightOutDuration(),
                   config->FinishIkWeightOutEase(), {});
}

void PersonBase::ChangeIKWeight(float toWeight, float delay, float duration, engine::Ease ease,
                                Callback eventFinished) {
    // Finishes the change before it, so two sequences never drive the weight together.
    m_changeIkWeightSequence.Complete();
    m_changeIkWeightSequence.Kill();
    const game::PersonMesh* body = PersonMesh();
    engine::Handle<IKController> controller = body != nullptr ? body->Controller() : nullptr;
    m_changeIkWeightSequence = engine::Sequence::Create();
    m_changeIkWeightSequence.SetTarget(GetGameObject().Lifetime());
    m_changeIkWeightSequence.AppendInterval(delay);
    m_changeIkWeightSequence.Append(
        engine::Tween::To([controller] { return controller ? controller->IKWeight() : 0.0f; },
                          [controller](float weight) {
                              if (controller) {
                                  controller->SetIKWeight(weight);
                              }
                          },
                          toWeight, duration)
            .SetEase(ease));
    if (eventFinished) {
        m_changeIkWeightSequence.OnComplete(std::move(eventFinished));
    }
}

void PersonBase::SetInvulnerabilityState() {
    game::PersonMesh* body = PersonMesh();
    if (body == nullptr) {
        return;
    }
    // Marks the body and each of its parts; an Enemy::Init after this finds the invulnerable parts
    // and keeps the body instead of swapping the skin.
    body->IsInvulnerability = true;
    for (InvulnerabilityCollider* part : body->InvulnerabilityColliders()) {
        part->SetIsInvulnerable(true);
    }
}

void PersonBase::ShowInvulnerabilityMesh() {
    const game::PersonMesh* body = PersonMesh();
    if (body == nullptr) {
        return;
    }
    const std::size_t bodies = body->VoxelMeshes().size();
    for (std::size_t i = 0; i < bodies; ++i) {
        const VoxelMeshController* voxels = body->VoxelMeshes()[i].Get();
        for (std::size_t j = 0; voxels != nullptr && j < voxels->VoxelList().size(); ++j) {
            // A body's offset grows by the number of bodies, not by the voxels before it.
            const float delay = static_cast<float>(i * bodies + j) * kRippleStep;
            // With 3 bodies, voxel index 4 of body index 1 waits 3 + 4 steps, or 0.007 seconds;
            // voxel 0 of that body starts together with voxel 3 of body 0.
            StartRoutine(
                SetInvTransitionCoroutine(voxels->VoxelList()[j], 0.0f, 1.0f, delay, kRippleDuration));
        }
    }
}

// Slides one voxel's look from one value to another after a delay. The voxel is tested after each
// wait because it may be destroyed while the coroutine sleeps.
engine::Routine PersonBase::SetInvTransitionCoroutine(engine::Handle<VoxelBase> voxel, float fromValue,
                                                      float toValue, float delay, float duration) {
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
    }
    if (voxel) {
        voxel->SetInvTransition(fromValue);
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (voxel) {
            // From 0 to 1 over 0.25 seconds, 0.1 seconds in gives 0.4.
            voxel->SetInvTransition(fromValue + (toValue - fromValue) * elapsed / duration);
        }
        co_await engine::NextFrame();
        elapsed +=
            engine::Engine::Current() != nullptr ? engine::Engine::Current()->GetTime().DeltaTime() : 0.0f;
    }
    // The loop stops short of the end value, so it is written here; a duration of 0 comes straight
    // here.
    if (voxel) {
        voxel->SetInvTransition(toValue);
    }
}

void PersonBase::AddListenersForInvulnerabilityColliders() {
    // Removes the old listeners first, so a repeated Init does not report a hit twice.
    RemoveListenersForInvulnerabilityColliders();
    game::PersonMesh* body = PersonMesh();
    if (body == nullptr) {
        return;
    }
    for (InvulnerabilityCollider* part : body->InvulnerabilityColliders()) {
        const engine::EventHandlerId id = part->EventInvulnerabilityCollisionEntered.Add(
            [self = engine::Handle<PersonBase>(this)](InvulnerabilityCollider* collider,
                                                      const engine::Collision& collision) {
                if (self) {
                    self->OnInvulnerabilityCollisionEntered(collider, collision);
                }
            });
        m_partListeners.emplace_back(part, id);
    }
}

void PersonBase::RemoveListenersForInvulnerabilityColliders() {
    // The list holds the parts that were subscribed, not those of the present body, so it still
    // fits after the body has been swapped; destroyed parts are skipped.
    for (const auto& [part, id] : m_partListeners) {
        if (part) {
            part->EventInvulnerabilityCollisionEntered.Remove(id);
        }
    }
    m_partListeners.clear();
}

// Filters a hit on a body part. An ordinary part passes it on to CheckWeaponCollision; an
// invulnerable one does so only for contacts with an item that can break invulnerability.
void PersonBase::OnInvulnerabilityCollisionEntered(InvulnerabilityCollider* invulnerabilityCollider,
                                                   const engine::Collision& collision) {
    if (m_personState == EPersonState::dead || invulnerabilityCollider == nullptr) {
        return;
    }
    // Several contacts may pass the same collision on, but only one can kill: Kill sets the state
    // to dead, and CheckWeaponCollision then returns.
    for (const engine::ContactPoint& contact : collision.contacts) {
        if (!invulnerabilityCollider->IsInvulnerable()) {
            CheckWeaponCollision(collision);
            continue;
        }
        const BaseHandItem* item = contact.otherCollider != nullptr
                                       ? contact.otherCollider->GetComponentInParent<BaseHandItem>(true)
                                       : nullptr;
        if (item != nullptr && item->IsDestroyInvulnerability()) {
            CheckWeaponCollision(collision);
        }
    }
}

// Decides by the kind of level. In a fight only a foreign, undestroyed item kills, and only if its
// flag for this kind of victim is set; on a bonus level touching a collider tagged Wall kills.
bool PersonBase::KillsMe(const engine::Collision& collision) const {
    const AbstractCustomLevelInfo* level = CurrentLevelObject(m_gameData.get());
    engine::Component* shown = m_gameData ? m_gameData->AbstractCustomLevelInfo() : nullptr;
    if (dynamic_cast<const IFightLevel*>(shown) != nullptr || (level != nullptr && level->IsFightLevel())) {
        const BaseHandItem* item = collision.collider != nullptr
                                       ? collision.collider->GetComponentInParent<BaseHandItem>(true)
                                       : nullptr;
        if (item == nullptr || HasHandItem(*item) || item->IsDestroyed()) {
            return false;
        }
        // The exact runtime types are compared, so two Enemy objects never kill each other with
        // hand items. An item without an owner skips this test and can still kill.
        if (const IHandItemOwner* owner = item->ParentPerson()) {
            // An enemy's weapon never kills an enemy, nor does a dead owner's weapon.
            if (typeid(*owner) == typeid(*this) || !owner->IsAlive()) {
                return false;
            }
        }
        return IsMe() ? item->IsDestroyPlayer() : item->IsDestroyEnemy();
    }
    if (level != nullptr && level->IsBonusLevel()) {
        return collision.collider != nullptr && collision.collider->CompareTag("Wall");
    }
    // Between sub-levels nothing is shown: touching anything there is no death.
    return false;
}

// A winner is as immune as the dead, since only the alive state passes.
void PersonBase::CheckWeaponCollision(const engine::Collision& collision) {
    if (m_personState != EPersonState::alive || !KillsMe(collision)) {
        return;
    }
    Kill(collision);
}

void PersonBase::Kill(const engine::Collision& collision) {
    // A collision without contacts places the effect and the wave at the person's own position.
    const glm::vec3 at =
        collision.contacts.empty() ? GetTransform().Position() : collision.contacts.front().point;
    game::PersonMesh* body = PersonMesh();
    if (body != nullptr) {
        body->ShowDamageFX(at);
    }
    m_collisionedCollider = collision.collider;
    SwitchWeaponsToColliderState();
    if (body != nullptr) {
        body->ReleaseMesh(true, false);
    }
    StartWave(at);
    if (body != nullptr) {
        // Frozen after StartWave, because the end of an earlier wave lifts the constraints; the
        // end of this wave lifts them again.
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
    }
    if (PersonMovement* movement = m_movement.Get()) {
        movement->StopMoving();
    }
    // Set before the signal, so that its listeners already find the person dead.
    m_personState = EPersonState::dead;
    if (m_platform) {
        m_platform->GetHaptics().Play(engine::HapticImpact::Heavy);
    }
    if (m_signalBus) {
        m_signalBus->Fire<PersonKilledSignal>(GameSignals::PersonKilled, this);
    }
}

// Creates a capsule at the hit whose growing radius pushes released voxels away, then removes it.
// Being kinematic and without gravity, it stays where it is put.
void PersonBase::StartWave(const glm::vec3& at) {
    engine::GameObject* wave = engine::GameObject::Create("collision_voxel_wave");
    // On the default layer: debris ignores debris, so a wave on the voxels' own layer would push none.
    wave->GetTransform().SetPosition(at);
    auto* body = wave->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    body->SetCollisionDetection(engine::CollisionDetectionMode::ContinuousSpeculative);
    auto* capsule = wave->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kWaveStartRadius);
    capsule->SetHeight(kWaveHeight);
    capsule->SetDirection(2);
    m_wave = wave;
    m_waveRadiusSequenct.Kill(true);
    m_waveRadiusSequenct = engine::Sequence::Create();
    m_waveRadiusSequenct.AppendInterval(kWaveDuration);
    m_waveRadiusSequenct.SetEase(engine::Ease::InOutSine);
    m_waveRadiusSequenct.SetUpdate(engine::TweenUpdate::Fixed);
    // Adds the same amount on each update, so the radius grows evenly: with a fixed step of 0.02
    // seconds an update adds 0.24.
    m_waveRadiusSequenct.OnUpdate([capsule = engine::Handle<engine::CapsuleCollider>(capsule)] {
        if (capsule && engine::Engine::Current() != nullptr) {
            capsule->SetRadius(capsule->Radius() +
                               kWaveGrowth * engine::Engine::Current()->GetTime().FixedDeltaTime());
        }
    });
    // The wave is destroyed even when the person is already gone; the body is fetched anew and
    // freed to move along Z again.
    m_waveRadiusSequenct.OnComplete(
        [self = engine::Handle<PersonBase>(this), wave = engine::Handle<engine::GameObject>(wave)] {
            if (wave) {
                wave->SetActive(false);
                engine::Object::Destroy(wave.Get());
            }
            if (self && self->PersonMesh() != nullptr) {
                self->PersonMesh()->SetConstraints(engine::RigidbodyConstraints::None);
            }
        });
}

} // namespace game
