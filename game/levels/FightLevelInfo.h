#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/combat/IFightLevel.h"
#include "game/combat/LevelWeaponSetItem.h"
#include "game/levels/AbstractCustomLevelInfo.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseGameState;
class CamerasManager;
class DamagingObjectsSilhouetteBounds;
class Enemy;
class GamePanel;
class IGameState;
class StateManagerProxy;
class WeaponSetShopItemConfig;

/// The level object of a fight sub-level: the player's fighter against the enemies under it. It places
/// the persons, walks them from the home layout to the fight layout, has the enemies take their poses one
/// after another, lets the player choose a weapon set and pose, and on "OnPush" runs the player (and the
/// enemies that move) into the fight: within the strike distance the time slows, the weapons come out,
/// and kills decide the outcome. What follows the outcome is the concrete level's (ShowLevelResult).
class FightLevelInfo : public AbstractCustomLevelInfo, public IFightLevel {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<LevelConfig> config) override;
    void DeInitialize() override;

    bool IsFightState() const override { return m_isFightState; }
    std::vector<LevelWeaponSetItem>& LevelWeaponSetItems() override { return m_levelWeaponSetItems; }

    /// Every enemy under the level object (found on first use, or again while none was found).
    const std::vector<engine::Handle<Enemy>>& Enemies();
    const std::vector<engine::Handle<Enemy>>& ActiveEnemies();
    bool HasPlatforms() const { return m_playerPlatform && m_enemyPlatform; }
    engine::ReactiveProperty<int>& SelectViewEnemyIndex() { return m_selectViewEnemyIndex; }
    engine::Transform* PlayerPlatform() const { return m_playerPlatform.Get(); }
    bool IsTargetPos() const { return m_isTargetPos; }
    void SetIsTargetPos(bool isTargetPos) { m_isTargetPos = isTargetPos; }
    bool ArePersonsPlaced() const override;
    bool IsRunPose() const { return m_isRunPose; }

    glm::vec3 m_personMenuPosition{0.0f};
    float m_personRepositionSpeed = 1.0f;
    engine::Handle<engine::Transform> m_enemyEndPoint;
    engine::Handle<engine::Transform> m_playerPlatform;
    engine::Handle<engine::Transform> m_enemyPlatform;
    /// Read only by the designers' layout aid.
    float m_platformAngle = 0.0f;
    float m_platformStayPointDirection = 0.0f;
    std::vector<LevelWeaponSetItem> m_levelWeaponSetItems;

protected:
    void Update() override;
    void PreInitialize() override;
    void OnPersonKilled(PersonBase* person) override;
    void OnPush(int value) override;
    void OnSessionArgsFill(SessionArgs& session) override;
    void OnPlayerInited(Player& player) override;

    virtual void CheckCurrentAnimatorState();
    virtual void CheckMainMenu();
    virtual void SetupUIStats();
    /// Ends the fight once: the outcome, the winners' state and what follows (the concrete level's).
    virtual void ShowLevelResult(bool isWin, float delay1, float delay2,
                                 const std::vector<PersonBase*>& persons) = 0;
    virtual void SwitchToEnemyPoseState();
    virtual void SwitchToPlayerPoseState();
    virtual void SetupGamePanel();
    virtual void OnWeaponSetSelected(const std::shared_ptr<WeaponSetShopItemConfig>& config);

    GamePanel* HudPanel() const;
    game::CamerasManager* CamerasManager() const { return m_camerasManager.get(); }
    void SetIsFightState(bool isFightState) { m_isFightState = isFightState; }

private:
    void OnSubLevelStart(BaseGameState& state);
    void CheckPrevSublevelIndex();
    engine::Routine WaitUntilActive(engine::Handle<FightLevelInfo> self);
    void StartRersonsReposition();
    void UpdateReposition(float deltaTime);
    void PlaceOnPlatform(engine::Transform& platform, const engine::Transform* endPoint);
    void OnEnemyPoseChanged();
    /// Runs the action now when the HUD is loaded, else once the UI manager reports it shown.
    void WhenHudShown(std::function<void()> action);
    void OnRunUpdate();
    void OnRunComplete();
    void OnEnemyRunComplete(engine::Handle<Enemy> enemy);
    void PrepareHandItems();
    void StopHudListeners();
    bool IsEnemy(const PersonBase* person) const;

    std::shared_ptr<IGameState> MetaGameState;
    std::shared_ptr<game::StateManagerProxy> StateManagerProxy;
    std::shared_ptr<game::CamerasManager> m_camerasManager;

    std::vector<engine::Handle<Enemy>> m_enemies;
    std::vector<engine::Handle<Enemy>> m_activeEnemies;
    bool m_activeEnemiesMade = false;
    bool m_isInited = false;
    bool m_isRunPose = false;
    bool m_isTargetPos = false;
    bool m_isFightState = false;
    std::vector<DamagingObjectsSilhouetteBounds*> m_damagingObjectsSilhouetteBounds;
    glm::vec3 m_targetPlayerMenuPosition{0.0f};
    glm::vec3 m_targetEnemyMenuLocalPosition{0.0f};
    engine::RoutineHandle m_transitionSublevelsDurationRoutine;
    engine::RoutineHandle m_waitUntilActive;
    engine::ReactiveProperty<int> m_selectViewEnemyIndex{0};
    float m_strikeDistanceSquared = 16.0f;
    bool m_subLevelStartSubscribed = false;
    engine::EventHandlerId m_hudShownListener = 0;
    std::vector<std::function<void()>> m_whenHudShown;
    engine::EventHandlerId m_weaponSetSelectedListener = 0;
};

} // namespace game
