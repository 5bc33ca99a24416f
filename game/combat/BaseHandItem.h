#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Platform;
class Rigidbody;
class Transform;
} // namespace engine

namespace framework {
class GameDataModel;
}

namespace game {

class GameConfig;
class IHandItemOwner;

/// Anything a fighter holds (sword, axe, club, shield, bow, gun, thrown weapon, bullet), also standing
/// ownerless in a level as a damaging object. It is held (triggers on a kinematic body), loose (solid
/// colliders, at the scene root) or rag-doll (solid, still in the hand), and breaks once into debris.
/// The rule flags say what it kills and breaks; the person's kill test reads them too.
class BaseHandItem : public engine::Behaviour, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;

    /// Records the owner and switches the solid colliders off.
    virtual void Setup(IHandItemOwner* parentPerson);
    /// Loose: a falling body with solid colliders, detached to the scene root.
    virtual void SwitchToColliderState();
    /// Held: a kinematic body without gravity whose triggers are on.
    virtual void SwitchToTriggerState();
    /// Breaks with the override effect, if any, at the item's own effect anchor.
    virtual void DestroyItem(engine::ParticleSystem* overrideFX);
    /// Breaks: whole look hidden, debris thrown, own body gone, triggers off, effect and haptic played.
    virtual void DestroyItem(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition);
    /// Rag-doll: solid colliders on, kept in the hand as a kinematic body unless broken.
    void SwitchToPhysicsState();

    engine::MeshRenderer* MeshRenderer() const { return m_meshRenderer.Get(); }
    std::vector<engine::Collider*> PhysicsColliders() const;
    std::vector<engine::Collider*> Colliders() const;
    engine::ParticleSystem* DestroyOverrideFX() const { return m_destroyOverrideFX.Get(); }
    /// The owner, none for a damaging object or once the owner is gone.
    IHandItemOwner* ParentPerson() const;

    bool IsDestroyEnemy() const { return m_isDestroyEnemy; }
    bool IsDestroyPlayer() const { return m_isDestroyPlayer; }
    bool IsDestroyShield() const { return m_isDestroyShield; }
    bool IsDestroyableShield() const { return m_isDestroyableShield; }
    bool IsDestroyEnemyWeapon() const { return m_isDestroyEnemyWeapon; }
    bool IsDestroyPlayerWeapon() const { return m_isDestroyPlayerWeapon; }
    bool IsDestroyInvulnerability() const { return m_isDestroyInvulnerability; }
    bool IsRV() const { return m_isRV; }
    /// An ad weapon whose breaking power the game configuration switches on.
    bool IsArmedAdWeapon() const;

    /// Broken. (The engine's own IsDestroyed of an object, hidden here, tells whether it is gone.)
    bool IsDestroyed() const { return m_isDestroyed; }
    void SetIsDestroyed(bool isDestroyed) { m_isDestroyed = isDestroyed; }

    engine::Handle<engine::MeshRenderer> m_meshRenderer;
    engine::Handle<engine::Rigidbody> m_rigidbody;
    std::vector<engine::Handle<engine::Collider>> m_physicsColliders;
    std::vector<engine::Handle<engine::Collider>> m_colliders;
    engine::Handle<engine::Transform> m_defaultMeshTransform;
    engine::Handle<engine::Transform> m_destroyMeshTransform;
    engine::Handle<engine::ParticleSystem> m_destroyFX;
    engine::Handle<engine::ParticleSystem> m_destroyOverrideFX;
    /// Minimum and maximum strength of each debris piece's impulse.
    glm::vec2 m_destroyForceRange{1.0f, 2.0f};
    bool m_isDestroyEnemy = true;
    bool m_isDestroyPlayer = true;
    bool m_isDestroyShield = false;
    bool m_isDestroyableShield = false;
    bool m_isDestroyEnemyWeapon = false;
    bool m_isDestroyPlayerWeapon = false;
    bool m_isDestroyInvulnerability = false;
    bool m_isRV = false;

protected:
    void Awake() override;
    void OnDestroy() override;

    const std::shared_ptr<game::GameConfig>& GameConfig() const { return m_gameConfig; }
    const std::shared_ptr<framework::GameDataModel>& GameDataModel() const { return m_gameDataModel; }
    void SetCollidersEnabled(const std::vector<engine::Handle<engine::Collider>>& colliders,
                             bool enabled) const;

private:
    void ThrowDebris();
    void PlayDestroyFX(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition);

    IHandItemOwner* m_parentPerson = nullptr;
    engine::Handle<engine::Component> m_parentPersonComponent;
    std::vector<engine::Handle<engine::Rigidbody>> m_childRigidbodies;
    bool m_debrisCollected = false;
    bool m_isDestroyed = false;
    std::shared_ptr<game::GameConfig> m_gameConfig;
    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    std::shared_ptr<engine::Platform> m_platform;
};

} // namespace game
