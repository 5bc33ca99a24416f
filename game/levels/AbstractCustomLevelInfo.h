#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class SceneOperation;
class Transform;
} // namespace engine

namespace framework {
class GameDataModel;
class IAds;
class User;
} // namespace framework

namespace ui {
class UIManager;
}

namespace game {

class CameraStatesManager;
class DirectionLightManager;
class DummyManager;
class PersonConfig;
class Player;
class GameConfig;
class GameCoreConfig;
class ZonesConfig;
class GameCoreDataModel;
class ILevelResult;
class PersonBase;
class SessionArgs;

/// Base of the game's level objects: the root component of one sub-level's template. It loads the
/// zone's environment scene, listens to the gameplay signals, starts the camera states, opens the
/// curtain and shows the banner; it ends the sub-level (accept the result, then the continue button or
/// the level's outcome) and tweens the time scale for slow motion, the fixed step following. While
/// initialised it is the game data's current level object, which the states and panels find it by.
class AbstractCustomLevelInfo : public LevelInfo, public engine::IInjectable {
public:
    enum class GameState { nothing = 0, win = 1, loss = 2 };
    using Callback = std::function<void()>;

    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<LevelConfig> config) override;
    void DeInitialize() override;

    /// Ends the sub-level: the "result" camera at once, the outcome after the delay.
    void AcceptResult(bool isWin, float delayToShow);
    /// Tweens the time scale to the end value over real seconds, replacing a running one; every step
    /// sets the fixed step to the level's base step times the scale.
    void SetTimeScale(float endValue, float duration, engine::Ease ease, Callback eventCompete = {});
    void SetTimeScale(float endValue, float duration, std::function<float(float)> easeCurve,
                      Callback eventCompete = {});
    /// Opens or closes the transition curtain; the callback runs 1 s later.
    void SetTransactPanelOpen(bool isOpen, Callback onComplete = {});

    void LoadEnvironmentScene();
    void UnloadEnvironmentScene();
    void TryShowBanner();
    void TryDisableTween();

    bool IsWin() const { return m_isWin; }
    void SetIsWin(bool isWin) { m_isWin = isWin; }
    engine::ReactiveProperty<GameState>& IsGameState() { return m_isGameState; }
    CameraStatesManager* GetCameraStatesManager() const { return m_cameraStatesManager.Get(); }
    const std::vector<engine::Handle<engine::Transform>>& FollowSecondCameraTransforms() const {
        return m_followSecondCameraTransforms;
    }
    /// The player's fighter (the container's "Player"), or null while none is bound.
    game::Player* GetPlayer() const { return m_player.Get(); }
    engine::Transform* PlayerTransform() const;
    /// The base fixed step of this level (the fixed step at time scale 1).
    float BaseFixedDeltaTime() const { return m_fixedDeltaTime; }
    const LevelsConfig::LevelConfig& CurrentLevelConfig() const { return m_currentLevelConfig; }
    const std::string& EnvironmentSceneName() const { return m_environmentSceneName; }

    /// Kinds of level the game loop tells apart: a fight level, the main fight level (with a final
    /// target) and a bonus level. By default they follow the registered class names "FightLevelInfo",
    /// "CustomLevelInfo" and "BonusLevelInfo".
    virtual bool IsFightLevel() const;
    virtual bool IsMainFightLevel() const;
    virtual bool IsBonusLevel() const;
    /// True once the level's persons stand where the home panel shows them (a fight level: its first
    /// enemy exists, or it has none).
    virtual bool ArePersonsPlaced() const { return true; }

    engine::Handle<engine::Transform> m_playerSpawnPoint;
    engine::Handle<engine::Transform> m_playerEndPoint;
    float m_forwardRawSpeed = 3.0f;
    engine::Handle<CameraStatesManager> m_cameraStatesManager;
    std::vector<engine::Handle<engine::Transform>> m_followSecondCameraTransforms;

protected:
    virtual void InitCurrentLevelConfig();
    /// The environment scene of the current level's zone; none here (a zone config names it).
    virtual std::string GetLightningEnvironmentSceneName();
    /// Places the level's persons before the signals are subscribed.
    virtual void PreInitialize() {}
    virtual void OnPersonKilled(PersonBase* person) { (void)person; }
    virtual void ApplyLevelResult(bool isWin);
    virtual void OnPush(int value) { (void)value; }
    virtual void OnSessionArgsFill(SessionArgs& session);
    /// The player's body and weapons are ready.
    virtual void OnPlayerInited(game::Player& player);
    virtual void OnContinueBtnClicked();

    void InitPlayer();
    game::DummyManager* GetDummyManager() const { return m_dummyManagerShared.get(); }
    game::PersonConfig* GetPersonConfig() const { return m_personConfigShared.get(); }
    game::DirectionLightManager* GetDirectionLightManager() const { return m_directionLightManager.get(); }

    bool IsA(const char* typeName) const;
    void SetCameraTrigger(const std::string& trigger);

    std::shared_ptr<framework::GameDataModel> GameDataModel;
    std::shared_ptr<GameCoreConfig> m_gameCoreConfig;
    std::shared_ptr<ZonesConfig> m_zonesConfig;
    std::shared_ptr<ui::UIManager> UIManager;
    std::shared_ptr<engine::SignalBus> SignalBus;
    std::shared_ptr<GameConfig> m_gameConfig;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<game::GameCoreDataModel> m_gameCoreDataModel;
    std::shared_ptr<ILevelResult> LevelResult;
    std::shared_ptr<framework::IAds> Ads;
    std::weak_ptr<engine::DiContainer> DiContainer;

    engine::ReactiveProperty<GameState> m_isGameState{GameState::nothing};
    bool m_isWin = false;
    bool m_hasResult = false;
    std::string m_environmentSceneName;
    LevelsConfig::LevelConfig m_currentLevelConfig;

private:
    void StartTimeScaleTween(float endValue, float duration, engine::Tween& tween, Callback eventCompete);
    void UnsubscribeSignals();
    void OnEnvironmentSceneLoaded(const engine::Scene& scene);

    engine::Handle<game::Player> m_player;
    std::shared_ptr<game::DummyManager> m_dummyManagerShared;
    std::shared_ptr<game::PersonConfig> m_personConfigShared;
    std::shared_ptr<game::DirectionLightManager> m_directionLightManager;
    engine::EventHandlerId m_playerInitedListener = 0;
    float m_fixedDeltaTime = 0.02f;
    engine::Tween m_timeScaleTween;
    engine::RoutineHandle m_acceptResultRoutine;
    engine::RoutineHandle m_transactRoutine;
    engine::Scene m_loadedScene;
    std::shared_ptr<engine::SceneOperation> m_sceneLoad;
    engine::EventHandlerId m_sceneLoadedListener = 0;
    engine::EventHandlerId m_continueListener = 0;
    std::vector<engine::SignalSubscription> m_subscriptions;
};

} // namespace game

namespace game {

/// The level object the game data holds now, as a level object of the game, or null.
AbstractCustomLevelInfo* CurrentLevelObject(const framework::GameDataModel* gameData);

} // namespace game
