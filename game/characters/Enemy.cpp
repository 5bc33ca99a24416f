/*
 * Brings an enemy to life: an optional skin swap, a nickname, the wiring of its body, then a timed
 * move into its stored pose with weapons. Init either goes straight to InitPersonMesh or loads a
 * skin first and gets there from OnSkinLoaded, so initialisation may finish long after Init
 * returns. SetPose can be called before that: its two routines wait first for an active object,
 * then for IsInited. The body may be replaced on the way, so the pose and weapon steps fetch
 * PersonMesh() anew.
 */
#include "game/characters/Enemy.h"
#include "game/characters/ReleaseLoad.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/characters/NameManager.h"
#include "game/characters/ReleaseLoad.h"
#include "game/characters/SpawnTemplate.h"
#include "game/characters/body/InvulnerabilityCollider.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/handles/ChestRotationDummy.h"
#include "game/characters/handles/DummyPositionStorage.h"
#include "game/characters/ik/IKController.h"
#include "game/loop/GameConfig.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<Enemy>("Enemy").Base<PersonBase>().Interface<IPlayerInfo>();
const auto kFields = engine::FieldRegistration<Enemy>()
                         .Field("m_positionStorage", &Enemy::m_positionStorage)
                         .Field("m_randomSkins", &Enemy::m_randomSkins)
                         .Field("m_showOnPreview", &Enemy::m_showOnPreview);

/// The chest handle of a body, or null.
ChestRotationDummy* ChestOf(const PersonMesh* body) {
    const IKController* controller = body != nullptr ? body->Controller() : nullptr;
    // A missing controller becomes an empty list, so the loop is skipped and null comes back.
    for (const auto& handle : controller != nullptr ? controller->DummyControllers()
                                                    : std::vector<engine::Handle<DummyController>>{}) {
        if (auto* chest = dynamic_cast<ChestRotationDummy*>(handle.Get())) {
            return chest;
        }
    }
    return nullptr;
}

} // namespace

void Enemy::InjectDependencies(engine::DiContainer& container) {
    PersonBase::InjectDependencies(container);
    // Held weakly, so the enemy does not keep the container alive; OnSkinLoaded locks it to spawn
    // the new body.
    m_container = container.weak_from_this();
    m_assets = container.TryResolve<engine::AssetDatabase>();
}

// The present body stays when one of its parts is invulnerable, when no skins are listed or when
// there is no asset database. Otherwise InitPersonMesh runs only from the completion of the load.
void Enemy::Init(engine::Transform* endPoint) {
    game::PersonMesh* body = PersonMesh();
    const bool hasInvulnerablePart =
        body != nullptr &&
        std::any_of(body->InvulnerabilityColliders().begin(), body->InvulnerabilityColliders().end(),
                    [](const InvulnerabilityCollider* part) { return part->IsInvulnerable(); });
    if (hasInvulnerablePart || m_randomSkins.empty() || !m_assets) {
        InitPersonMesh(endPoint);
        return;
    }
    const engine::AssetReference& skin = m_randomSkins[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(m_randomSkins.size())))];
    // Lets go of the load of an earlier Init before its handle is overwritten.
    ReleaseLoad(m_skinLoad);
    m_skinLoad = m_assets->LoadAssetAsync(skin.RuntimeKey(),
                                          engine::TypeRegistry::Instance().Find<engine::ObjectTemplate>());
    // The enemy or the end point may be gone when the load ends: a lost enemy drops the result, a
    // lost end point arrives as null.
    m_skinLoad.Completed().Add(
        [self = engine::Handle<Enemy>(this),
         end = engine::Handle<engine::Transform>(endPoint)](const engine::AssetOperationHandle& done) {
            if (self) {
                self->OnSkinLoaded(done, end.Get());
            }
        });
}

// Replaces the body in order: copy what must survive, remove the old body, spawn and place the new
// one, move the pose over. InitPersonMesh comes last so that it wires the new body, and the
// failure exits go through it too.
void Enemy::OnSkinLoaded(const engine::AssetOperationHandle& handle, engine::Transform* endPoint) {
    const auto skin = handle.Result().As<engine::ObjectTemplate>();
    if (!skin) {
        engine::Log::Error("ERROR: Enemy: Init: the random skin of '" + Name() +
                           "' did not load; it keeps its body");
        InitPersonMesh(endPoint);
        return;
    }
    // What crosses over to the new body: the stored pose and weapon set, the chest's start turn, the place.
    DummyPositionStorage::DummyPositionStorageItem item;
    if (const DummyPositionStorage* storage = m_positionStorage.Get()) {
        item.DummyPositionConfig = storage->DummyPositionConfig();
        item.WeaponSet = storage->WeaponSet();
    }
    game::PersonMesh* old = PersonMesh();
    const ChestRotationDummy* oldChest = ChestOf(old);
    // Copied by value, like the place below, because the old body is destroyed before they are
    // used; the fallback is the identity turn.
    const glm::quat chestStart =
        oldChest != nullptr ? oldChest->StartRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 place = old != nullptr ? old->GetTransform().LocalPosition() : glm::vec3(0.0f);
    if (old != nullptr) {
        old->GetGameObject().SetActive(false);
        engine::Object::Destroy(&old->GetGameObject());
    }
    engine::GameObject* object = SpawnTemplate(m_container.lock(), *skin, &GetTransform());
    game::PersonMesh* body = object != nullptr ? object->GetComponent<game::PersonMesh>() : nullptr;
    if (body == nullptr) {
        engine::Log::Error("ERROR: Enemy: Init: the random skin of '" + Name() + "' has no PersonMesh");
        engine::Object::Destroy(object);
        m_personMesh = {};
        InitPersonMesh(endPoint);
        return;
    }
    m_personMesh = body;
    body->GetTransform().SetLocalPosition(place);
    if (IKController* controller = body->Controller()) {
        item.IKController = controller;
        auto* storage = controller->GetGameObject().AddComponent<DummyPositionStorage>();
        // The storage is added after SpawnTemplate has run, so it gets its dependencies here,
        // before it receives the pose.
        if (auto container = m_container.lock()) {
            storage->InjectDependencies(*container);
        }
        storage->SetDummyPositionStorageItem(item);
        m_positionStorage = storage;
    }
    if (ChestRotationDummy* chest = ChestOf(body)) {
        chest->SetStartRotation(chestStart);
    }
    InitPersonMesh(endPoint);
}

void Enemy::InitPersonMesh(engine::Transform* endPoint) {
    PersonBase::Init(endPoint);
    // Without game data nothing records used names, and two enemies may draw the same one.
    std::set<std::string>* ignore = GameData() ? &GameData()->IgnoreNames : nullptr;
    m_botNickname = NameManager::GetRandomName(NameManager::NICKNAME_LENGTH_MAX, ignore);
    if (ignore != nullptr) {
        ignore->insert(m_botNickname);
    }
    game::PersonMesh* body = PersonMesh();
    if (body == nullptr) {
        engine::Log::Error("ERROR: Enemy: InitPersonMesh: '" + Name() + "' has no body");
        return;
    }
    body->Setup(this);
    if (IKController* controller = body->Controller()) {
        controller->Init(this);
        controller->SetIKWeight(0.0f);
    }
    AddListenersForInvulnerabilityColliders();
    // Set last and only with a body: SetPoseCoroutine polls IsInited before it touches weapons or
    // handles.
    m_isInited = true;
}

// The trigger fires at once, the rest follows later. A second call stops a wait still running, and
// the earlier call's eventFinished is then dropped.
void Enemy::SetPose(float delay, std::function<void()> eventFinished) {
    SetTrigger("pose");
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    // Not a routine of the enemy: it waits while the enemy's object is still inactive.
    m_waitForActive.Stop();
    m_waitForActive = engine->Routines().Start(WaitForActiveRoutine(delay, std::move(eventFinished)));
}

engine::Routine Enemy::WaitForActiveRoutine(float delay, std::function<void()> eventFinished) {
    // The routine runs on the engine and can outlive the enemy, so after each wait members are
    // reached through this handle.
    engine::Handle<Enemy> self(this);
    while (self && !self->GetGameObject().ActiveInHierarchy()) {
        co_await engine::NextFrame();
    }
    if (!self) {
        co_return;
    }
    const float duration = self->Config() ? self->Config()->EnemySetPoseDuration() : 2.0f;
    self->StopRoutine(self->m_setPoseCoroutine);
    self->m_setPoseCoroutine =
        self->StartRoutine(self->SetPoseCoroutine(delay, duration, std::move(eventFinished)));
}

engine::Routine Enemy::SetPoseCoroutine(float delay, float duration, std::function<void()> eventFinished) {
    while (!IsInited()) {
        co_await engine::NextFrame();
    }
    // Comes after the wait because a skin swap brings a new body, and weapons given to the old one
    // would go with it.
    SetupWeaponSet({});
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
    }
    if (DummyPositionStorage* storage = m_positionStorage.Get()) {
        // InitPersonMesh left the IK weight at 0, so the handles can move to the stored pose first
        // and the ramp then blends the body into it.
        storage->SetDummyToSaveLocalPositions();
    }
    const game::PersonMesh* body = PersonMesh();
    engine::Handle<IKController> controller = body != nullptr ? body->Controller() : nullptr;
    float elapsed = 0.0f;
    // With a duration of 2 and 0.5 seconds elapsed the weight is 0.25. A duration of 0 skips the
    // loop, and with it the division.
    while (elapsed < duration) {
        if (controller) {
            controller->SetIKWeight(elapsed / duration);
        }
        co_await engine::NextFrame();
        elapsed += engine::Engine::Current()->GetTime().DeltaTime();
    }
    if (controller) {
        controller->SetIKWeight(1.0f);
    }
    if (eventFinished) {
        eventFinished();
    }
    EnemyPoseChangeEvent.Invoke();
    m_setPoseCoroutine = {};
}

// Returns without calling the callback when there is no storage, weapon set or body; otherwise it
// replaces the callback of an earlier call, even with an empty one.
void Enemy::SetupWeaponSet(std::function<void()> callbackWeaponInit) {
    const DummyPositionStorage* storage = m_positionStorage.Get();
    game::PersonMesh* body = PersonMesh();
    if (storage == nullptr || !storage->WeaponSet() || body == nullptr) {
        return;
    }
    CallbackWeaponInited = std::move(callbackWeaponInit);
    body->EventWeaponInitialized.Remove(m_weaponHandler);
    // Subscribed before SetupWeapons, so the event is caught even if it is raised during that
    // call.
    m_weaponHandler =
        body->EventWeaponInitialized.Add([self = engine::Handle<Enemy>(this)](game::PersonMesh*) {
            if (self) {
                self->OnWeaponInitialized();
            }
        });
    body->SetupWeapons(storage->WeaponSet());
}

// Unsubscribes first, so it runs once for a SetupWeaponSet, then repeats the body setup of
// InitPersonMesh now that the weapons exist, and only then tells the caller.
void Enemy::OnWeaponInitialized() {
    if (game::PersonMesh* body = PersonMesh()) {
        body->EventWeaponInitialized.Remove(m_weaponHandler);
        m_weaponHandler = 0;
        body->Setup(this);
    }
    if (CallbackWeaponInited) {
        CallbackWeaponInited();
    }
}

void Enemy::ResetState() {
    PersonBase::ResetState();
    if (DummyPositionStorage* storage = m_positionStorage.Get()) {
        storage->SetDummyToSaveLocalPositions();
    }
}

void Enemy::DeInit() {
    PersonBase::DeInit();
    RemoveListenersForInvulnerabilityColliders();
    if (game::PersonMesh* body = PersonMesh()) {
        body->EventWeaponInitialized.Remove(m_weaponHandler);
    }
    m_weaponHandler = 0;
    ReleaseLoad(m_skinLoad);
    // This routine belongs to the engine, not to the enemy, so it is stopped by hand.
    m_waitForActive.Stop();
}

} // namespace game
