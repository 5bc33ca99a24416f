#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/physics/Collision.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/characters/EPersonState.h"
#include "game/characters/IStats.h"
#include "game/characters/IWeaponSetupListener.h"
#include "game/combat/IHandItemOwner.h"

namespace engine {
class Animator;
class Collider;
class Platform;
class SignalBus;
} // namespace engine

namespace framework {
class GameDataModel;
}

namespace game {

class GameConfig;
class InvulnerabilityCollider;
class PersonConfig;
class PersonMesh;
class PersonMovement;
class VoxelBase;

/// One fighter of a level, the player's or an enemy: its life state, its run and jump, the weapons in its
/// hands, the test that decides whether a weapon that touched it kills it, the invulnerability look, the IK
/// weight tween and what its name label shows. Player and Enemy derive from it.
class PersonBase : public engine::Behaviour,
                   public engine::IInjectable,
                   public IStats,
                   public IWeaponSetupListener,
                   public IHandItemOwner {
public:
    using Callback = std::function<void()>;

    void InjectDependencies(engine::DiContainer& container) override;

    // What labels and hand items read.
    std::string Nickname() const override { return {}; }
    bool IsMe() const override { return false; }
    /// Not dead: a winner and a person not yet started count as alive.
    bool IsAlive() const override { return m_personState != EPersonState::dead; }
    bool IsWinner() const override { return m_personState == EPersonState::winner; }
    bool HasHandItem(const BaseHandItem& item) const override;
    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool isActive) override { m_isActive = isActive; }
    engine::Transform& Transform() const override { return GetTransform(); }
    glm::vec3 GetGlobalPosition() const override;
    glm::vec3 GetScreenPosition() const override;
    glm::vec3 GetViewportPosition() const override;
    std::string GetCountryCode() override;
    const std::string& CountryCode();

    virtual bool IsLanding() const;
    virtual game::PersonMesh* PersonMesh() const { return m_personMesh.Get(); }
    bool IsInited() const { return m_isInited; }
    EPersonState PersonState() const { return m_personState; }
    PersonMovement* Movement() const { return m_movement.Get(); }
    bool IsCanMove() const { return m_isMove; }
    const std::shared_ptr<PersonConfig>& PlayerConfig() const { return m_playerConfig; }
    engine::Collider* CollisionedCollider() const { return m_collisionedCollider.Get(); }

    // Life.
    /// Alive, ready to run to the end point.
    virtual void Init(engine::Transform* endPoint);
    /// Out of the level: the IK tween done, the body's voxels gone, the wave finished.
    virtual void DeInit();
    virtual void ResetState();

    // Weapons.
    void PrepareWeapons();
    void UseWeapons();
    void ResetWeapons();
    void SwitchWeaponsToColliderState();
    void SwitchWeaponsToTriggerState();
    bool CanHandsDestroy() const { return true; }
    /// The left hand takes the single weapon's second grip (or the right hand) too.
    void OnSingleWeapon(WeaponController* weaponController) override;

    // Animation.
    void StartMoveAnimation();
    void StopMoveAnimation();
    void PlayDanceAnimation();
    void PlaySitAnimation();
    void PlayLandingAnimation();
    bool IsInAir() const;

    // Movement.
    void StartMove(Callback eventUpdate, Callback eventComplete, const std::vector<glm::vec3>& movePoints);
    void ResetJumpPoint(const glm::vec3& jumpPosition);
    void Jump(bool isPlayDance, bool isFinishRotate, float jumpOffsetOx, Callback onComplete);
    void FinishRotate();
    void SetDefaultDummyPosition();
    const glm::vec3& JumpPoint() const { return m_jumpPoint; }

    // Results.
    void SwitchToWinnerState(bool isPlayDance);
    void ChangeIKWeight(float toWeight, float delay, float duration, engine::Ease ease,
                        Callback eventFinished);

    // Invulnerability.
    void SetInvulnerabilityState();
    /// The invulnerable look ripples over the voxels: voxel j of body i starts (i * bodies + j) ms late.
    void ShowInvulnerabilityMesh();

    // Contacts.
    void AddListenersForInvulnerabilityColliders();
    void RemoveListenersForInvulnerabilityColliders();
    void OnInvulnerabilityCollisionEntered(InvulnerabilityCollider* invulnerabilityCollider,
                                           const engine::Collision& collision);
    /// The only way a person dies: the contact's hand item (or wall) is checked against the rules of the
    /// level shown; a kill bursts the body, pushes the voxels with a growing wave and fires "PersonKilled".
    void CheckWeaponCollision(const engine::Collision& collision);

    engine::Handle<game::PersonMesh> m_personMesh;
    engine::Handle<PersonMovement> m_movement;
    bool m_isMove = true;
    float m_statsHeight = 2.2f;
    engine::AssetReference m_playerConfigReference;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Animator* BodyAnimator() const;
    void SetTrigger(const char* trigger) const;
    const std::shared_ptr<engine::SignalBus>& SignalBus() const { return m_signalBus; }
    const std::shared_ptr<game::GameConfig>& Config() const { return m_gameConfig; }
    const std::shared_ptr<framework::GameDataModel>& GameData() const { return m_gameData; }

    bool m_isInited = false;
    EPersonState m_personState = EPersonState::undefined;

private:
    bool KillsMe(const engine::Collision& collision) const;
    void Kill(const engine::Collision& collision);
    void StartWave(const glm::vec3& at);
    engine::Routine SetInvTransitionCoroutine(engine::Handle<VoxelBase> voxel, float fromValue, float toValue,
                                              float delay, float duration);

    engine::Sequence m_changeIkWeightSequence;
    std::optional<std::string> m_countryCode;
    glm::vec3 m_jumpPoint{0.0f};
    engine::Sequence m_waveRadiusSequenct;
    engine::Handle<engine::GameObject> m_wave;
    std::shared_ptr<PersonConfig> m_playerConfig;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<game::GameConfig> m_gameConfig;
    std::shared_ptr<framework::GameDataModel> m_gameData;
    std::shared_ptr<engine::Platform> m_platform;
    engine::Handle<engine::Collider> m_collisionedCollider;
    bool m_isActive = true;
    std::vector<std::pair<engine::Handle<InvulnerabilityCollider>, engine::EventHandlerId>> m_partListeners;
};

} // namespace game
