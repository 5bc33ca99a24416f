#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tween.h"
#include "game/characters/handles/EMovePlane.h"
#include "game/characters/handles/EPartType.h"
#include "game/loop/GameSignals.h"

namespace engine {
class Animator;
class Collider;
class Transform;
} // namespace engine

namespace game {

class AbstractClamp;
class DummyConfig;
class DummyManager;
class IKController;

/// A pose handle: a small object by the body that the player drags and the body's IK follows. It
/// measures its offset from its bone, moves in its plane within its clamp, goes back to its rest point
/// when released far from it, and writes its goal in the IK pass (each kind its own way).
class DummyController : public engine::Behaviour, public engine::IInjectable {
public:
    /// The payload of the handle-selection signal: a handle was taken or let go.
    using DummySignalData = game::DummySignalData;

    /// Resolves the signal bus and the handle configuration.
    void InjectDependencies(engine::DiContainer& container) override;

    /// Raised when the handle is switched on or off (SetDummyActive).
    engine::Event<bool> OnActiveChanged;

    /// Where the handle's bone is (zero without one); kept as the last bone position read.
    virtual glm::vec3 Position();
    /// Starts working in the plane once the body's animator is ready; a DeInit meanwhile stops it.
    virtual void Init(EMovePlane movePlane);
    virtual void DeInit();
    /// The animator is ready: the bone is looked up.
    virtual void OnAnimatorInited();
    /// The posing phase started or ended.
    virtual void OnPoseStateChanged(bool) {}
    /// Where a drag to the world position puts the handle: the plane's kept axis, then the clamp.
    virtual glm::vec3 CalculateMovePosition(const glm::vec3& worldPosition);
    /// Binds the handle to a transform; it goes inactive and sits there.
    virtual void AttachTo(engine::Transform* attachPoint);
    /// Taken (true) or let go (false): fires the selection signal; a released limb or chest handle far
    /// from its rest point moves back to it.
    virtual void OnSelect(bool isSelect);
    /// Each step of the move back.
    virtual void OnMoveAnimatedTick() {}
    /// The move back ended.
    virtual void OnMoveAnimatedComplete();
    /// The handle's share of the IK pass.
    virtual void ActionWithAnimator(engine::Animator& animator) = 0;
    /// Measures the handle's offset from its bone as it stands now.
    virtual void CalculateOffset();

    /// The drag: the handle goes where CalculateMovePosition puts it.
    void Move(const glm::vec3& worldPosition);
    bool IsSelected() const { return m_isSelected; }
    /// Taking a handle first measures its rest offset and the body rotation (once).
    void SetIsSelected(bool isSelected);
    bool IsPoseState() const { return m_isPoseState; }
    void SetIsPoseState(bool isPoseState);
    bool IsActive() const { return m_isActive; }
    /// Switches the handle and its collider on or off; switching off stops the move back.
    void SetDummyActive(bool isActive);
    /// Unbinds the handle from its attach point and switches it on.
    void DisableAttach();
    bool IsNearStartPosition();
    /// Swings the rest offset about the bone by the angle in degrees (the chest bending moves the head).
    void SetBoneOffsetRotation(float angle);
    /// Puts the handle at its rest point, with a bone.
    void SetDummyToBone();
    /// Puts the handle on its bone (a centre handle on the body's centre).
    void SetBonePosition();
    void ClampCurrentPosition();
    void TryDisableTween();

    /// The gameplay signals a player's handles hear.
    void OnWeaponSetItemSelected();
    void OnPush();
    void OnNearWall(bool isNearWall);

    /// The rest point: the bone plus the rest offset.
    glm::vec3 OriginDummyPosition();
    /// The body's rotation now, as last cached by the IK pass.
    glm::quat RelativeBodyRotation() const;

    EPartType PartType() const { return m_partType; }
    engine::HumanBodyBones BonesType() const { return m_bonesType; }
    const glm::vec3& FromBoneOffset() const { return m_fromBoneOffset; }
    bool IsInited() const { return m_isInited; }
    EMovePlane MovePlane() const { return m_movePlane; }
    IKController* IkController() const { return m_ikController.Get(); }
    AbstractClamp* Clamp() const { return m_clamp.Get(); }
    engine::Transform* AttachPoint() const { return m_attachPoint.Get(); }
    game::DummyManager* DummyManager() const { return m_dummyManager.Get(); }
    void SetDummyManager(game::DummyManager* manager);
    /// Seconds and distance of the move back: the bound configuration's, else the defaults.
    float ReturnDuration() const;
    float ChangeMagnitudeToMove() const;

    EPartType m_partType = EPartType::limb;
    engine::HumanBodyBones m_bonesType = engine::HumanBodyBones::Chest;
    engine::Handle<IKController> m_ikController;
    engine::Handle<AbstractClamp> m_clamp;
    /// What the finger's ray hits.
    engine::Handle<engine::Collider> m_collider;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<DummyConfig> m_config;

protected:
    void Update() override;
    void OnDestroy() override;

    /// Waits frame by frame for the IK controller's animator to be ready; false after a DeInit.
    engine::Routine InitAnimator();
    /// The animator of the IK controller, or null.
    engine::Animator* ControllerAnimator() const;
    /// True when the IK controller's owner is the player.
    bool OwnerIsPlayer() const;
    /// The centre the clamps are set around: the body the IK controller sits on.
    glm::vec3 PlayerBodyPosition() const;
    glm::vec3 OwnPosition() const;
    void SetOwnPosition(const glm::vec3& position);
    /// Moves the handle (in its parent's space) to the world point over the return duration.
    void StartReturnTween(const glm::vec3& worldTarget);

    EMovePlane m_movePlane = EMovePlane::Fight;
    bool m_isSelected = false;
    engine::Handle<engine::Transform> m_boneTransform;
    glm::vec3 m_fromBoneOffset{0.0f};
    glm::vec3 m_startFromBoneOffset{0.0f};
    bool m_isInited = false;
    bool m_isDeInited = false;
    engine::Handle<engine::Transform> m_attachPoint;
    engine::Tween m_returnTween;
    glm::vec3 m_cachedPosition{0.0f};
    bool m_isPoseState = false;
    glm::quat m_defaultBodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The rest offset and body rotation are measured once, at the first selection.
    bool m_isDefaultBodyRotationSet = false;
    engine::Handle<game::DummyManager> m_dummyManager;
    bool m_isActive = true;

private:
    friend class DummyManager;

    engine::Routine InitRoutine();
    void SubscribePlayerSignals();
    void UnsubscribePlayerSignals();

    engine::RoutineHandle m_initRoutine;
    std::vector<engine::SignalSubscription> m_playerSubscriptions;
};

} // namespace game
