/*
 * Builds the player's body and keeps it in step with the user's choices. Init subscribes to the
 * two sources of change and picks a body template, either one already held or one that has to load
 * first. Both loading paths end in OnPersonMeshLoaded, which hands over to InstantiatePlayer to
 * replace the old body and wire the new one to the IK controller and dummy manager. A weapon set
 * choice goes to the current body, which is set up again once its items exist. DeInit takes back
 * the subscriptions and the load, after which Init can run again.
 */
#include "game/characters/Player.h"
#include "game/characters/ReleaseLoad.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/ReleaseLoad.h"
#include "game/characters/SpawnTemplate.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/handles/DummyManager.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/items/PersonSkinItem.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/loop/GameSignals.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<Player>("Player").Base<PersonBase>().Interface<IPlayerInfo>();
// The reference is registered under the name m_personMeshPrefab, although the member of that name
// is the loaded template, which is not registered.
const auto kFields = engine::FieldRegistration<Player>()
                         .Field("m_personMeshParentTransform", &Player::m_personMeshParentTransform)
                         .Field("m_personMeshPrefab", &Player::m_personMeshPrefabReference);

} // namespace

void Player::InjectDependencies(engine::DiContainer& container) {
    PersonBase::InjectDependencies(container);
    // Held weakly, so the player does not keep the container alive. InstantiatePlayer locks it and
    // passes on an empty pointer when it has expired.
    m_container = container.weak_from_this();
    m_rewards = container.TryResolve<framework::RewardsResourcesManager>();
    m_user = container.TryResolve<framework::User>();
    m_assets = container.TryResolve<engine::AssetDatabase>();
    // A manager given earlier through SetDummyManager takes precedence over the container's.
    if (!m_dummyManager) {
        if (auto manager = container.TryResolve<DummyManager>()) {
            m_dummyManager = manager.get();
        }
    }
}

void Player::SetDummyManager(DummyManager* manager) {
    m_dummyManager = manager;
}

void Player::SetPersonMeshPrefab(std::shared_ptr<const engine::ObjectTemplate> prefab) {
    // Raising the serial makes a load in flight stale: a load numbered 1 finds the serial at 2
    // when it completes and is dropped.
    ++m_personMeshLoadSerial;
    m_personMeshPrefab = std::move(prefab);
}

// The template is chosen in a fixed order: the one already held, then the player's own reference,
// then the skin the user wears. A second Init therefore rebuilds from the held template without
// loading again.
void Player::Init(engine::Transform* endPoint) {
    PersonBase::Init(endPoint);
    DestroyBody();
    // An id of 0 means not subscribed, so repeated calls of Init do not add a second handler.
    if (m_user && m_equipHandler == 0) {
        m_equipHandler = m_user->EventItemEquiped.Add(
            [self = engine::Handle<Player>(this)](const std::shared_ptr<framework::IItem>& item) {
                if (self) {
                    self->OnUserItemEquiped(item);
                }
            });
    }
    if (m_personMeshPrefab) {
        InstantiatePlayer();
    } else if (m_personMeshPrefabReference.RuntimeKeyIsValid() && m_assets) {
        const int load = ++m_personMeshLoadSerial;
        ReleaseLoad(m_personMeshLoad);
        m_personMeshLoad =
            m_assets->LoadAssetAsync(m_personMeshPrefabReference.RuntimeKey(),
                                     engine::TypeRegistry::Instance().Find<engine::ObjectTemplate>());
        m_personMeshLoad.Completed().Add(
            [self = engine::Handle<Player>(this), load](const engine::AssetOperationHandle& done) {
                if (self) {
                    self->OnPersonMeshLoaded(done, load);
                }
            });
    } else {
        TryLoadUserPersonSkin();
    }
    if (SignalBus() && m_selectedSubscription == 0) {
        m_selectedSubscription = SignalBus()->Subscribe<SelectedSignal>(
            GameSignals::OnSelected, [self = engine::Handle<Player>(this)](const SelectedSignal& item) {
                if (self) {
                    self->OnWeaponSetItemSelected(item);
                }
            });
    }
}

void Player::DestroyBody() {
    if (game::PersonMesh* body = PersonMesh()) {
        // The body is switched off before it is destroyed, so it is already inactive when its
        // replacement is made.
        body->GetGameObject().SetActive(false);
        engine::Object::Destroy(&body->GetGameObject());
    }
    m_personMesh = {};
}

void Player::InstantiatePlayer() {
    DestroyBody();
    if (!m_personMeshPrefab) {
        return;
    }
    engine::GameObject* object =
        SpawnTemplate(m_container.lock(), *m_personMeshPrefab, m_personMeshParentTransform.Get());
    game::PersonMesh* body = object != nullptr ? object->GetComponent<game::PersonMesh>() : nullptr;
    if (body == nullptr) {
        engine::Log::Error("ERROR: Player: InstantiatePlayer: the body template has no PersonMesh");
        // An instance without a PersonMesh is of no use as a body, so it is removed again and
        // m_personMesh stays empty.
        engine::Object::Destroy(object);
        return;
    }
    engine::Transform& transform = object->GetTransform();
    // The local pose is reset so that the body sits exactly on its parent, whatever offset or
    // scale the template's root carries.
    transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    m_personMesh = body;
    body->Setup(this);
    AddListenersForInvulnerabilityColliders();
    m_ikController = body->Controller();
    if (IKController* controller = m_ikController.Get()) {
        controller->SetIKWeight(0.0f);
        // The controller is initialized before the dummy manager, which receives that controller.
        controller->Init(this);
        if (DummyManager* manager = m_dummyManager.Get()) {
            manager->Init(controller);
        }
    }
    // Listeners run before this call activates the body and sets m_isInited, so they must not
    // count on either.
    EventPlayerInited.Invoke(this);
    object->SetActive(true);
    m_isInited = true;
}

void Player::TryLoadUserPersonSkin() {
    // The template has to be cleared first, because OnPersonMeshLoaded refuses a result while one
    // is set. The body itself stays in place until InstantiatePlayer replaces it, so an early
    // return below leaves the old one standing.
    SetPersonMeshPrefab(nullptr);
    if (!m_user || !m_rewards || !m_assets) {
        engine::Log::Error(
            "ERROR: Player: TryLoadUserPersonSkin: no user, rewards or assets to load the skin with");
        return;
    }
    const auto equipped = m_user->GetEquippedItem(typeid(PersonSkinItem));
    // Wearing no skin is a normal case and returns quietly, while a wrong item type or a missing
    // config is logged.
    if (!equipped) {
        return;
    }
    const auto skin = std::dynamic_pointer_cast<PersonSkinItem>(equipped);
    if (!skin || !skin->Id()) {
        engine::Log::Error("ERROR: Player: TryLoadUserPersonSkin: the equipped skin is not a PersonSkinItem");
        return;
    }
    const auto config = m_rewards->GetGiftConfig<PersonSkinShopItemConfig>(*skin->Id());
    if (!config) {
        engine::Log::Error("ERROR: Player: TryLoadUserPersonSkin: no PersonSkinShopItemConfig for '" +
                           *skin->Id() + "'");
        return;
    }
    const int load = ++m_personMeshLoadSerial;
    ReleaseLoad(m_personMeshLoad);
    m_personMeshLoad =
        m_assets->LoadAssetAsync(config->TemplateReference.RuntimeKey(),
                                 engine::TypeRegistry::Instance().Find<engine::ObjectTemplate>());
    m_personMeshLoad.Completed().Add(
        [self = engine::Handle<Player>(this), load](const engine::AssetOperationHandle& done) {
            if (self) {
                self->OnPersonMeshLoaded(done, load);
            }
        });
}

void Player::OnPersonMeshLoaded(const engine::AssetOperationHandle& handle, int load) {
    if (load != m_personMeshLoadSerial || m_personMeshPrefab) {
        return; // another template was set meanwhile
    }
    const auto prefab = handle.Result().As<engine::ObjectTemplate>();
    if (!prefab) {
        engine::Log::Error("ERROR: Player: OnPersonMeshLoaded: the body template did not load");
        return;
    }
    m_personMeshPrefab = prefab;
    InstantiatePlayer();
}

void Player::OnUserItemEquiped(const std::shared_ptr<framework::IItem>&) {
    TryLoadUserPersonSkin();
}

void Player::OnWeaponSetItemSelected(const std::shared_ptr<WeaponSetItem>& weaponSetItem) {
    if (!weaponSetItem || !weaponSetItem->Id() || !m_rewards) {
        return;
    }
    // An id without a config is passed over silently; only a config of another type is reported.
    const auto gift = m_rewards->GetGiftConfig(*weaponSetItem->Id());
    if (!gift) {
        return;
    }
    const auto config = std::dynamic_pointer_cast<WeaponSetShopItemConfig>(gift);
    if (!config) {
        engine::Log::Error("ERROR: Player: OnWeaponSetItemSelected: '" + *weaponSetItem->Id() +
                           "' is not a WeaponSetShopItemConfig");
        return;
    }
    game::PersonMesh* body = PersonMesh();
    if (body == nullptr) {
        return;
    }
    // Removing the previous handler first keeps a single one when a second set is chosen before
    // the first has finished loading.
    body->EventWeaponInitialized.Remove(m_weaponHandler);
    m_weaponHandler =
        body->EventWeaponInitialized.Add([self = engine::Handle<Player>(this)](game::PersonMesh*) {
            if (self) {
                self->OnWeaponInitialized();
            }
        });
    // This must come after the handler is added, since SetupWeapons can raise the event within the
    // call when the set is empty.
    body->SetupWeapons(config->WeaponSet());
}

// Serves one weapon change and then unsubscribes. Setup has to run again because the body's
// earlier Setup reached only the hand items it held then, not the ones just made.
void Player::OnWeaponInitialized() {
    if (game::PersonMesh* body = PersonMesh()) {
        body->EventWeaponInitialized.Remove(m_weaponHandler);
        m_weaponHandler = 0;
        body->Setup(this);
    }
}

void Player::StartGame() {
    SetTrigger("pose");
}

void Player::SaveStartPosition() {
    m_startPosition = GetTransform().Position();
}

// Each subscription id goes back to 0 so that the next Init subscribes anew. The body template is
// not cleared here, so that Init can build from it directly.
void Player::DeInit() {
    PersonBase::DeInit();
    if (m_user && m_equipHandler != 0) {
        m_user->EventItemEquiped.Remove(m_equipHandler);
    }
    m_equipHandler = 0;
    if (PersonMovement* movement = Movement()) {
        movement->StopMoving();
    }
    if (IKController* controller = m_ikController.Get()) {
        controller->DeInit();
    }
    if (DummyManager* manager = m_dummyManager.Get()) {
        manager->DeInit();
    }
    RemoveListenersForInvulnerabilityColliders();
    if (SignalBus() && m_selectedSubscription != 0) {
        SignalBus()->TryUnsubscribe(m_selectedSubscription);
    }
    m_selectedSubscription = 0;
    if (game::PersonMesh* body = PersonMesh()) {
        body->EventWeaponInitialized.Remove(m_weaponHandler);
    }
    m_weaponHandler = 0;
    ReleaseLoad(m_personMeshLoad);
}

} // namespace game
