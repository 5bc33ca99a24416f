/*
 * Runs the life of a draggable pose handle, leaving its effect on the body to derived classes
 * through ActionWithAnimator. Init starts a routine that waits for the animator, looks up the bone
 * and, for a player's handle, subscribes to the gameplay signals. A drag passes through the plane
 * restriction and then the clamp. The first selection with an animator records the offset from the
 * bone, and a release either leaves the handle in place or tweens it back to that offset. DeInit
 * ends the waiting and the subscriptions.
 */
#include "game/characters/handles/DummyController.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Axes.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/handles/AbstractClamp.h"
#include "game/characters/handles/DummyConfig.h"
#include "game/characters/handles/DummyManager.h"
#include "game/characters/ik/IKController.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<DummyController>("DummyController")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<DummyController>("DummyController")
                         .Field("m_partType", &DummyController::m_partType)
                         .Field("m_bonesType", &DummyController::m_bonesType)
                         .Field("m_ikController", &DummyController::m_ikController)
                         .Field("m_clamp", &DummyController::m_clamp)
                         .Field("m_collider", &DummyController::m_collider);
const engine::EnumRegistration<EPartType> kPartTypes({{"undefined", EPartType::undefined},
                                                      {"limb", EPartType::limb},
                                                      {"body", EPartType::body},
                                                      {"head", EPartType::head},
                                                      {"bodyRotation", EPartType::bodyRotation}});

// Used while no DummyConfig is bound; it carries the header's values, 0.5 seconds and a distance
// of 0.1.
const DummyConfig kDefaultConfig;
} // namespace

void DummyController::InjectDependencies(engine::DiContainer& container) {
    // A service the container cannot supply leaves the current pointer as it is, so a bus or
    // configuration assigned earlier survives.
    if (auto bus = container.TryResolve<engine::SignalBus>()) {
        m_signalBus = std::move(bus);
    }
    if (auto config = container.TryResolve<DummyConfig>()) {
        m_config = std::move(config);
    }
}

float DummyController::ReturnDuration() const {
    return (m_config ? *m_config : kDefaultConfig).ReturnDuration();
}

float DummyController::ChangeMagnitudeToMove() const {
    return (m_config ? *m_config : kDefaultConfig).ChangeMagnitudeToMove();
}

glm::vec3 DummyController::Position() {
    const engine::Transform* bone = m_boneTransform.Get();
    // Without a bone this yields the world's origin, which is why the methods that place the
    // handle on its bone check for one first.
    m_cachedPosition = bone != nullptr ? bone->Position() : glm::vec3(0.0f);
    return m_cachedPosition;
}

glm::vec3 DummyController::OriginDummyPosition() {
    return Position() + m_fromBoneOffset;
}

glm::quat DummyController::RelativeBodyRotation() const {
    const IKController* controller = m_ikController.Get();
    const glm::quat cached = controller != nullptr ? controller->CachedBodyRotation : glm::quat(1, 0, 0, 0);
    // Two rotations are at most 180 degrees apart, so a step limit of 360 reaches the target: the
    // result is the cached rotation itself, not its difference from m_defaultBodyRotation.
    return engine::RotateTowards(m_defaultBodyRotation, cached, 360.0f);
}

void DummyController::Init(EMovePlane movePlane) {
    // A repeated Init must not leave two routines waiting. The flag is cleared before the new
    // routine starts, because InitAnimator loops only while it is false.
    m_initRoutine.Stop();
    m_isDeInited = false;
    m_movePlane = movePlane;
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    // Not a routine of the component: a handle switched off keeps waiting for its animator.
    m_initRoutine =
        engine->Routines().Start(InitRoutine(), engine::RoutineOwner{Lifetime(), nullptr, Name()});
}

engine::Routine DummyController::InitRoutine() {
    co_await InitAnimator();
    // InitAnimator finishes both when the animator is ready and when DeInit interrupts it; this
    // flag tells the two apart and keeps a stopped handle from subscribing.
    if (m_isDeInited) {
        co_return;
    }
    if (OwnerIsPlayer()) {
        SubscribePlayerSignals();
    }
    // A bonus level pushes as it starts, often before a body loaded for it is ready: the clamp is set
    // up here too, or it would stay in the fight plane around the world's origin.
    if (m_movePlane == EMovePlane::Bonus) {
        if (AbstractClamp* clamp = m_clamp.Get()) {
            clamp->Setup(PlayerBodyPosition(), m_movePlane);
        }
    }
    m_isInited = true;
}

engine::Routine DummyController::InitAnimator() {
    while (!m_isDeInited) {
        const engine::Animator* animator = ControllerAnimator();
        // An animator can exist before its state machine does, so the bone lookup waits for both.
        // The test precedes the wait, so an animator that is ready costs no extra frame here.
        if (animator != nullptr && animator->StateMachine() != nullptr) {
            OnAnimatorInited();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void DummyController::DeInit() {
    m_isPoseState = false;
    m_isInited = false;
    // Ends InitAnimator's loop the next time it resumes, so a handle stopped early does not become
    // initialised later.
    m_isDeInited = true;
    OnPoseStateChanged(false);
    UnsubscribePlayerSignals();
}

void DummyController::OnAnimatorInited() {
    const engine::Animator* animator = ControllerAnimator();
    m_boneTransform = animator != nullptr ? animator->GetBoneTransform(m_bonesType) : nullptr;
}

void DummyController::SubscribePlayerSignals() {
    engine::SignalBus* bus = m_signalBus.get();
    if (bus == nullptr) {
        return;
    }
    // Init can run more than once; without this each signal would be handled once per run.
    UnsubscribePlayerSignals();
    // Only the markers and the walls act on a selection; the handle itself subscribes so the signal has
    // a listener from the first drag on.
    m_playerSubscriptions.push_back(bus->Subscribe<DummySignalData>([](const DummySignalData&) {}));
    // These callbacks hold a plain pointer to the handle, so they have to be removed before it
    // goes away; OnDestroy does that through DeInit.
    m_playerSubscriptions.push_back(bus->Subscribe<SelectedSignal>(
        GameSignals::OnSelected, [this](const SelectedSignal&) { OnWeaponSetItemSelected(); }));
    m_playerSubscriptions.push_back(
        bus->Subscribe<PushSignal>(GameSignals::OnPush, [this](const PushSignal&) { OnPush(); }));
    m_playerSubscriptions.push_back(bus->Subscribe<NearWallSignal>(
        GameSignals::OnNearWall, [this](const NearWallSignal& isNearWall) { OnNearWall(isNearWall); }));
}

void DummyController::UnsubscribePlayerSignals() {
    if (m_signalBus) {
        for (const engine::SignalSubscription subscription : m_playerSubscriptions) {
            m_signalBus->TryUnsubscribe(subscription);
        }
    }
    // Emptied even without a bus, so a second call finds nothing left to remove.
    m_playerSubscriptions.clear();
}

void DummyController::SetIsSelected(bool isSelected) {
    const IKController* controller = m_ikController.Get();
    // Measured once: a body whose rotation happens to be identity would otherwise measure again on every
    // selection and take the last release point as its rest point.
    if (isSelected && !m_isDefaultBodyRotationSet && controller != nullptr &&
        controller->Animator() != nullptr) {
        // A handle at (2, 1.5, 0) with its bone at (1.5, 1.5, 0) records (0.5, 0, 0). Without an
        // animator the measuring is left to a later selection.
        m_fromBoneOffset = OwnPosition() - Position();
        m_defaultBodyRotation = controller->CachedBodyRotation;
        m_isDefaultBodyRotationSet = true;
    }
    // Runs after the measuring, since a return needs the offset, and before the flag changes, so
    // IsSelected still gives the previous state inside OnSelect.
    OnSelect(isSelected);
    m_isSelected = isSelected;
}

void DummyController::SetIsPoseState(bool isPoseState) {
    m_isPoseState = isPoseState;
    OnPoseStateChanged(isPoseState);
}

void DummyController::Move(const glm::vec3& worldPosition) {
    SetOwnPosition(CalculateMovePosition(worldPosition));
}

glm::vec3 DummyController::CalculateMovePosition(const glm::vec3& worldPosition) {
    const glm::vec3 own = OwnPosition();
    glm::vec3 position = worldPosition;
    // The fight plane keeps the handle's depth, any other plane its x: with own z at 0.3, a fight
    // drag to (2, 1, 5) becomes (2, 1, 0.3). The clamp comes last and has the final word on the
    // position.
    if (m_movePlane == EMovePlane::Fight) {
        position.z = own.z;
    } else {
        position.x = own.x;
    }
    if (AbstractClamp* clamp = m_clamp.Get()) {
        position = clamp->ClampPosition(position);
    }
    return position;
}

void DummyController::AttachTo(engine::Transform* attachPoint) {
    m_attachPoint = attachPoint;
    // Switching off also stops a running return, which would otherwise compete with Update for the
    // position.
    SetDummyActive(false);
}

void DummyController::DisableAttach() {
    m_attachPoint.Reset();
    SetDummyActive(true);
}

void DummyController::SetDummyActive(bool isActive) {
    m_isActive = isActive;
    if (engine::Collider* collider = m_collider.Get()) {
        collider->SetEnabled(isActive);
    }
    if (!isActive) {
        TryDisableTween();
    }
    // Raised after the collider and the tween are settled, and also when the state did not change.
    OnActiveChanged.Invoke(isActive);
}

void DummyController::Update() {
    const engine::Transform* attachPoint = m_attachPoint.Get();
    // Both conditions matter: switching the handle on with SetDummyActive alone stops the
    // following, though the attach point stays bound.
    if (attachPoint != nullptr && !m_isActive) {
        SetOwnPosition(attachPoint->Position());
    }
}

void DummyController::OnSelect(bool isSelect) {
    if (m_signalBus) {
        m_signalBus->Fire(DummySignalData{this, isSelect});
    }
    // A handle taken while it moves back follows the finger, not the move.
    TryDisableTween();
    if (isSelect || (m_partType != EPartType::limb && m_partType != EPartType::bodyRotation) ||
        IsNearStartPosition()) {
        return;
    }
    // A limb's offset is applied as measured, while the chest's turns with the body: a body turned
    // 90 degrees about z takes (0, 0.5, 0) to (-0.5, 0, 0).
    const glm::vec3 offset =
        m_partType == EPartType::limb ? m_fromBoneOffset : RelativeBodyRotation() * m_fromBoneOffset;
    StartReturnTween(Position() + offset);
}

void DummyController::StartReturnTween(const glm::vec3& worldTarget) {
    engine::Transform& transform = GetTransform();
    // The target is converted once, at the start. If the parent moves during the return, the end
    // point moves with it; later movement of the bone is not followed.
    const engine::Transform* parent = transform.Parent();
    const glm::vec3 localTarget =
        parent != nullptr ? parent->InverseTransformPoint(worldTarget) : worldTarget;
    // The tween's callbacks may run after the handle is gone, so they capture a checked handle
    // instead of the raw pointer.
    const engine::Handle<DummyController> self(this);
    m_returnTween =
        engine::Tween::To([self] { return self ? self->GetTransform().LocalPosition() : glm::vec3(0.0f); },
                          [self](const glm::vec3& position) {
                              if (self) {
                                  self->GetTransform().SetLocalPosition(position);
                              }
                          },
                          localTarget, ReturnDuration())
            .OnUpdate([self] {
                if (self) {
                    self->OnMoveAnimatedTick();
                }
            })
            .OnComplete([self] {
                if (self) {
                    self->OnMoveAnimatedComplete();
                }
            });
}

void DummyController::OnMoveAnimatedComplete() {
    TryDisableTween();
}

void DummyController::TryDisableTween() {
    m_returnTween.Kill();
    // The empty tween replaces the killed one, so this can be called whether or not a return is
    // running.
    m_returnTween = engine::Tween();
}

bool DummyController::IsNearStartPosition() {
    const glm::vec3 bone = Position();
    glm::vec3 rest = bone + m_fromBoneOffset;
    if (m_movePlane == EMovePlane::Bonus) {
        // The x part of the rest offset is left out in the bonus plane, where the drag itself does
        // not change x.
        rest.x = bone.x;
    }
    // The limit is inclusive. With the default 0.1, a handle let go 0.08 away stays and one 0.25
    // away goes back.
    return glm::length(OwnPosition() - rest) <= ChangeMagnitudeToMove();
}

void DummyController::CalculateOffset() {
    m_fromBoneOffset = OwnPosition() - Position();
    // Kept as the unturned reference, because SetBoneOffsetRotation overwrites the other copy.
    m_startFromBoneOffset = m_fromBoneOffset;
}

void DummyController::SetBoneOffsetRotation(float angle) {
    // A selected handle is placed by the drag, so its offset is left alone.
    if (m_isSelected) {
        return;
    }
    const glm::vec3 start =
        engine::ProjectOnPlane(engine::NormalizeSafe(m_startFromBoneOffset), engine::kBack);
    // Measured from the starting offset, which makes the angle absolute: passing 20 on two frames
    // in a row turns the offset by 20, not 40. The length comes from the current offset, which
    // turning does not change.
    const float startAngle = engine::SignedAngle(start, engine::kUp, engine::kBack);
    m_fromBoneOffset = engine::AngleAxis(startAngle + angle, engine::kForward) *
                       (engine::kUp * glm::length(m_fromBoneOffset));
}

void DummyController::SetDummyToBone() {
    if (m_boneTransform) {
        SetOwnPosition(Position() + m_fromBoneOffset);
    }
}

void DummyController::SetBonePosition() {
    // A body handle follows the animator's body centre instead of a bone. The others stay where
    // they are when no bone was found.
    if (m_partType == EPartType::body) {
        if (const engine::Animator* animator = ControllerAnimator()) {
            SetOwnPosition(animator->BodyPosition());
        }
    } else if (m_boneTransform) {
        SetOwnPosition(Position());
    }
}

void DummyController::ClampCurrentPosition() {
    if (AbstractClamp* clamp = m_clamp.Get()) {
        SetOwnPosition(clamp->ClampPosition(OwnPosition()));
    }
}

void DummyController::OnWeaponSetItemSelected() {
    if (AbstractClamp* clamp = m_clamp.Get()) {
        // The clamp is centred on the body before posing starts, so code reacting to the pose
        // state finds it set up.
        clamp->Setup(PlayerBodyPosition(), m_movePlane);
    }
    SetIsPoseState(true);
}

void DummyController::OnPush() {
    // In the fight plane a push leaves the clamp where the weapon selection put it; in the bonus
    // plane it is centred on the body again.
    if (m_movePlane == EMovePlane::Bonus) {
        if (AbstractClamp* clamp = m_clamp.Get()) {
            clamp->Setup(PlayerBodyPosition(), m_movePlane);
        }
    }
    SetIsPoseState(false);
}

void DummyController::OnNearWall(bool isNearWall) {
    // Being near a wall reopens posing after a push, and leaving it closes posing again.
    SetIsPoseState(isNearWall);
}

void DummyController::SetDummyManager(game::DummyManager* manager) {
    m_dummyManager = manager;
}

void DummyController::OnDestroy() {
    m_initRoutine.Stop();
    // DeInit is virtual, so a derived handle drops its own subscriptions here as well. Calling it
    // after an earlier DeInit is expected.
    DeInit();
}

engine::Animator* DummyController::ControllerAnimator() const {
    const IKController* controller = m_ikController.Get();
    return controller != nullptr ? controller->Animator() : nullptr;
}

bool DummyController::OwnerIsPlayer() const {
    const IKController* controller = m_ikController.Get();
    return controller != nullptr && controller->OwnerIsPlayer();
}

glm::vec3 DummyController::PlayerBodyPosition() const {
    const IKController* controller = m_ikController.Get();
    // Without a controller the handle's own position serves as the centre.
    return controller != nullptr ? controller->GetTransform().Position() : OwnPosition();
}

glm::vec3 DummyController::OwnPosition() const {
    return GetTransform().Position();
}

void DummyController::SetOwnPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}

} // namespace game
