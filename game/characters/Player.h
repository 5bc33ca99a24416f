#pragma once

#include <memory>

#include "engine/assets/AssetOperationHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/signals/SignalBus.h"
#include "game/characters/IPlayerInfo.h"
#include "game/characters/PersonBase.h"

namespace engine {
class AssetDatabase;
class ObjectTemplate;
} // namespace engine

namespace framework {
class IItem;
class RewardsResourcesManager;
class User;
} // namespace framework

namespace game {

class DummyManager;
class IKController;
class WeaponSetItem;

/// The fighter the user poses and sends in: its body is the person skin the user wears, loaded at run
/// time and rebuilt whenever an item is equipped, and its weapons are the weapon set chosen ("OnSelected").
class Player : public PersonBase, public IPlayerInfo {
public:
    /// A body was made and wired.
    engine::Event<Player*> EventPlayerInited;

    void InjectDependencies(engine::DiContainer& container) override;

    std::string Nickname() const override { return "you"; }
    bool IsMe() const override { return true; }
    std::string GetCountryCode() override { return "default"; }
    game::PersonMesh* PersonMesh() const override { return PersonBase::PersonMesh(); }
    bool IsLanding() const override { return PersonBase::IsLanding(); }
    bool NeedStartPose() const override { return m_needStartPose; }
    void SetNeedStartPose(bool needStartPose) override { m_needStartPose = needStartPose; }

    void Init(engine::Transform* endPoint) override;
    void DeInit() override;
    /// The body from the template now set, under the body's parent, wired to this person.
    void InstantiatePlayer();
    /// Loads the body of the skin the user wears.
    void TryLoadUserPersonSkin();
    void OnUserItemEquiped(const std::shared_ptr<framework::IItem>& item);
    void OnWeaponSetItemSelected(const std::shared_ptr<WeaponSetItem>& weaponSetItem);
    /// The first pose.
    void StartGame();
    void SaveStartPosition();
    const glm::vec3& StartPosition() const { return m_startPosition; }
    void SetDummyManager(DummyManager* manager);
    /// Sets the body template directly (a preview, a test); a skin load still running is then ignored.
    void SetPersonMeshPrefab(std::shared_ptr<const engine::ObjectTemplate> prefab);
    IKController* IkController() const { return m_ikController.Get(); }

    engine::Handle<engine::Transform> m_personMeshParentTransform;
    /// A body template of the person's own; without one the worn skin's body is loaded.
    engine::AssetReference m_personMeshPrefabReference;

private:
    void OnPersonMeshLoaded(const engine::AssetOperationHandle& handle, int load);
    void OnWeaponInitialized();
    void DestroyBody();

    glm::vec3 m_startPosition{0.0f};
    std::shared_ptr<const engine::ObjectTemplate> m_personMeshPrefab;
    engine::AssetOperationHandle m_personMeshLoad;
    /// Counts body loads, so a late one that lost to a newer template is ignored.
    int m_personMeshLoadSerial = 0;
    engine::Handle<IKController> m_ikController;
    engine::Handle<DummyManager> m_dummyManager;
    bool m_needStartPose = true;
    std::weak_ptr<engine::DiContainer> m_container;
    std::shared_ptr<framework::RewardsResourcesManager> m_rewards;
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    engine::EventHandlerId m_equipHandler = 0;
    engine::EventHandlerId m_weaponHandler = 0;
    engine::SignalSubscription m_selectedSubscription = 0;
};

} // namespace game
