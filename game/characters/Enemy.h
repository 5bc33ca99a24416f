#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetOperationHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "game/characters/IPlayerInfo.h"
#include "game/characters/PersonBase.h"

namespace engine {
class AssetDatabase;
}

namespace game {

class DummyPositionStorage;

/// A posed opponent of a level: it may wear a random skin, gets a nickname never used before in the run,
/// takes its stored pose by moving its handles with the IK weight ramping in, and holds the weapon set its
/// pose names.
class Enemy : public PersonBase, public IPlayerInfo {
public:
    /// The pose is taken.
    engine::Event<> EnemyPoseChangeEvent;
    /// Called once the weapons of the pose are in the hands.
    std::function<void()> CallbackWeaponInited;

    void InjectDependencies(engine::DiContainer& container) override;

    std::string Nickname() const override { return m_botNickname; }
    bool IsMe() const override { return false; }
    game::PersonMesh* PersonMesh() const override { return PersonBase::PersonMesh(); }
    bool IsLanding() const override { return PersonBase::IsLanding(); }
    bool NeedStartPose() const override { return m_needStartPose; }
    void SetNeedStartPose(bool needStartPose) override { m_needStartPose = needStartPose; }
    bool ShowOnPreview() const { return m_showOnPreview; }
    DummyPositionStorage* PositionStorage() const { return m_positionStorage.Get(); }

    /// Swaps to a random skin first when it may (no invulnerable part), then wires the body.
    void Init(engine::Transform* endPoint) override;
    void InitPersonMesh(engine::Transform* endPoint);
    /// Takes the stored pose after the delay (once the enemy is active and its body ready), the IK weight
    /// ramping from 0 to 1 over the game's pose duration; the callback and EnemyPoseChangeEvent follow.
    void SetPose(float delay, std::function<void()> eventFinished);
    void SetupWeaponSet(std::function<void()> callbackWeaponInit);
    void ResetState() override;
    void DeInit() override;

    engine::Handle<DummyPositionStorage> m_positionStorage;
    std::vector<engine::AssetReference> m_randomSkins;
    bool m_showOnPreview = true;

private:
    void OnSkinLoaded(const engine::AssetOperationHandle& handle, engine::Transform* endPoint);
    engine::Routine WaitForActiveRoutine(float delay, std::function<void()> eventFinished);
    engine::Routine SetPoseCoroutine(float delay, float duration, std::function<void()> eventFinished);
    void OnWeaponInitialized();

    std::string m_botNickname;
    engine::RoutineHandle m_setPoseCoroutine;
    engine::RoutineHandle m_waitForActive;
    bool m_needStartPose = true;
    engine::AssetOperationHandle m_skinLoad;
    engine::EventHandlerId m_weaponHandler = 0;
    std::weak_ptr<engine::DiContainer> m_container;
    std::shared_ptr<engine::AssetDatabase> m_assets;
};

} // namespace game
