#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/AssetOperationHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class AssetDatabase;
class CharacterJoint;
class DiContainer;
class ObjectTemplate;
class ParticleSystem;
class Rigidbody;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace game {

class BaseHandItem;
class IKController;
class IWeaponSetupListener;
class InvulnerabilityCollider;
class PersonBase;
class VoxelMeshController;
class WeaponSet;

/// Where a shield sits in a preview.
struct HandItemAnchorTransform {
    glm::vec3 LocalPosition{0.0f};
    glm::vec3 LocalEulerAngles{0.0f};
};

/// Where a loose decoration sat on the body, so it can be put back.
struct DecorationRigidbodyTransformItem {
    engine::Handle<engine::Rigidbody> Rigidbody;
    engine::Handle<engine::Transform> Parent;
    glm::vec3 LocalPosition{0.0f};
    glm::quat LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A colour of a damage burst and the share of the draws that pick it: (lo, hi) within [0, 1].
struct ColorInterval {
    engine::Color color;
    float lo = 0.0f;
    float hi = 0.0f;
};

/// A person's body: the animator and IK controller, the voxel body parts, the anchors and the hand items on
/// them, the hit colliders of the body parts, decorations, and the damage and flight effects. It releases
/// the voxels on death, goes rag-doll for the catapult and comes back for a retried throw.
class PersonMesh : public engine::Behaviour, public engine::IInjectable {
public:
    /// The hand items of a weapon set are in place.
    engine::Event<PersonMesh*> EventWeaponInitialized;
    /// The first voxel body finished building.
    engine::Event<PersonMesh*, VoxelMeshController*> EventVoxelsInited;

    void InjectDependencies(engine::DiContainer& container) override;

    IKController* Controller() const { return m_controller.Get(); }
    engine::Animator* Animator() const { return m_animator.Get(); }
    const std::vector<engine::Handle<VoxelMeshController>>& VoxelMeshes() const { return m_voxelMeshes; }
    /// The body parts' hit colliders, collected from the animator's object on first use.
    const std::vector<InvulnerabilityCollider*>& InvulnerabilityColliders();
    const std::vector<engine::Handle<BaseHandItem>>& PersonHandItems() const { return m_personHandItems; }
    bool HasHandItem(const BaseHandItem& item) const;
    PersonBase* GetPersonBase() const { return m_personBase.Get(); }
    bool IsReleased() const { return m_isReleased; }

    /// Hands every hand item its owner; the owner also hears of single-item sets.
    void Setup(PersonBase* personBase);
    /// Loads the set's hand items and places them once every one has loaded.
    void SetupWeapons(std::shared_ptr<WeaponSet> weaponSet);
    /// Every hand item destroyed; the list is emptied.
    void DestroyWeapons();

    /// Death: the voxels fly off (or are destroyed), decorations fall, optionally the hit colliders go off.
    /// Nothing when already released or when the body keeps its skinned mesh.
    void ReleaseMesh(bool isDisableColliders, bool isVoxelsDestroy);
    void DestroyGeneratedDecor();
    void InitInvulnerabilityColliders();
    void ReleaseInvulnerabilityColliders();
    void SetConstraints(engine::RigidbodyConstraints constraints);
    /// The hit burst at the position, coloured like the voxels around it; once per body.
    void ShowDamageFX(const glm::vec3& position);

    /// The catapult's flight: animator and IK off, hand items rag-doll, the root falls and spins, the
    /// flight effect trails it.
    void SwitchToRagDoll(const engine::AssetReference& flyFXAssetReference);
    void DestroyFlyFx();
    /// Back on the catapult: animator and IK on, root frozen, decorations and hand items back in place.
    void SwitchToCatapultState();
    void FrizzRoot(bool active);
    /// Before a retried throw: the body is whole again, voxels rebuilt, and the invulnerable ripple shows.
    void ReInit();
    /// Previews: the body on the UI layer, shields in their preview placements.
    void SwitchToUIState();

    /// Recolours the first burst of a particle system by the intervals (brightness scaled within the ratio
    /// range unless it is zero) and plays it.
    static void SetColorForParticles(engine::ParticleSystem& particleSystem,
                                     const std::vector<ColorInterval>& colorsProbabilities,
                                     const glm::vec2& colorGradientRatio);

    engine::Handle<IKController> m_controller;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::Transform> m_skeletTransform;
    std::vector<engine::Handle<VoxelMeshController>> m_voxelMeshes;
    std::vector<engine::Handle<engine::Transform>> m_weaponAnchors;
    std::vector<engine::Handle<engine::Transform>> m_shieldAnchors;
    bool m_isGenerateVoxels = true;
    std::vector<HandItemAnchorTransform> m_uiShieldLeftHandItemAnchorTransforms;
    std::vector<engine::Handle<engine::Rigidbody>> m_decorationRigidbodies;
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> m_decorationSkinnedMeshRenderers;
    engine::Handle<engine::ParticleSystem> m_damageFX;
    float m_pickerColorRadius = 0.3f;
    glm::vec2 m_damageColorRange{0.5f, 1.0f};
    /// The person is invulnerable (the power buff).
    bool IsInvulnerability = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVoxelsInited(VoxelMeshController* voxelMeshController);
    void OnWeaponAssetLoaded(const engine::AssetOperationHandle& handle);
    void WeaponAssetLoaded();
    void ReleaseWeaponLoads();
    void GenereteMeshDecor(engine::SkinnedMeshRenderer& skinnedMeshRenderer);
    engine::Routine ShowDamageFXRoutine(glm::vec3 position);
    /// The colours around the position, by count; the body's most common colour when none is near.
    std::vector<ColorInterval> PickColors(const glm::vec3& position) const;
    engine::ParticleSystem* CreateFlyFX(const engine::ObjectTemplate& flyFxPrefab);
    void CollectCharacterJoints();
    void SubscribeVoxelMeshes();

    bool m_isReleased = false;
    bool m_invulnerabilityCollidersRead = false;
    std::vector<InvulnerabilityCollider*> m_invulnerabilityColliders;
    std::shared_ptr<WeaponSet> m_weaponSet;
    std::vector<engine::Handle<BaseHandItem>> m_personHandItems;
    std::map<const BaseHandItem*, engine::Handle<engine::Transform>> m_personHandItemsParents;
    std::vector<engine::AssetOperationHandle> m_loadWeaponAssetHandlers;
    std::vector<engine::AssetOperationHandle> m_loadedWeaponAssetHandlers;
    std::vector<engine::Handle<engine::CharacterJoint>> m_childrenCharacterJoints;
    engine::Handle<engine::ParticleSystem> m_flyFx;
    engine::AssetOperationHandle m_flyFxLoad;
    engine::Handle<PersonBase> m_personBase;
    std::vector<engine::Handle<engine::GameObject>> m_generatedDecor;
    std::vector<DecorationRigidbodyTransformItem> m_decorationRigidbodyTransformItems;
    std::vector<engine::EventHandlerId> m_voxelSubscriptions;
    std::weak_ptr<engine::DiContainer> m_container;
    std::shared_ptr<engine::AssetDatabase> m_assets;
};

} // namespace game
