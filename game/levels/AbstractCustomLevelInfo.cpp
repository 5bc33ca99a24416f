/*
 * Runs one sub-level from start to end. Initialize loads the environment scene, subscribes to the
 * signals, publishes the level in the game data and starts the player, cameras and curtain;
 * DeInitialize undoes this and must run before the object goes, because listeners and delayed
 * routines hold a pointer to it. A result flows from AcceptResult to ApplyLevelResult, then either
 * to the continue button or straight to the level result. Slow motion shares one tween and one
 * base physics step, which teardown puts back. Services may be absent, so they are checked before
 * use.
 */
#include "game/levels/AbstractCustomLevelInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneOperation.h"
#include "framework/ads/IAds.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/cameras/CameraStatesManager.h"
#include "game/cameras/DirectionLightManager.h"
#include "game/characters/PersonConfig.h"
#include "game/characters/Player.h"
#include "game/characters/handles/DummyManager.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/zones/ZonesConfig.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameSignals.h"
#include "game/loop/ILevelResult.h"
#include "game/loop/ResultTitleWidgetData.h"
#include "game/loop/SessionArgs.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelIds.h"
#include "ui/manager/UIManager.h"
#include "ui/transition/TransactPanel.h"

#include <cctype>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<AbstractCustomLevelInfo>("AbstractCustomLevelInfo")
                       .Base<LevelInfo>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<AbstractCustomLevelInfo>("AbstractCustomLevelInfo")
        .Field("m_playerSpawnPoint", &AbstractCustomLevelInfo::m_playerSpawnPoint)
        .Field("m_playerEndPoint", &AbstractCustomLevelInfo::m_playerEndPoint)
        .Field("m_forwardRawSpeed", &AbstractCustomLevelInfo::m_forwardRawSpeed)
        .Field("m_cameraStatesManager", &AbstractCustomLevelInfo::m_cameraStatesManager)
        .Field("m_followSecondCameraTransforms", &AbstractCustomLevelInfo::m_followSecondCameraTransforms);

constexpr const char* kGameSceneName = "GameScene";

// An empty text counts as blank, since the loop finds nothing to reject. The cast matters because
// isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// Null while no engine is running, so callers have to check the result.
engine::Time* EngineTime() {
    engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? &running->GetTime() : nullptr;
}

} // namespace

// TryResolve leaves a service null when it isn't bound, which is why the methods below test each
// one. The container is kept only as a weak pointer, so the level doesn't extend its life, and the
// player is held by handle rather than owned.
void AbstractCustomLevelInfo::InjectDependencies(engine::DiContainer& container) {
    GameDataModel = container.TryResolve<framework::GameDataModel>();
    m_gameCoreConfig = container.TryResolve<GameCoreConfig>();
    UIManager = container.TryResolve<ui::UIManager>();
    SignalBus = container.TryResolve<engine::SignalBus>();
    m_gameConfig = container.TryResolve<GameConfig>();
    User = container.TryResolve<framework::User>();
    m_gameCoreDataModel = container.TryResolve<game::GameCoreDataModel>();
    LevelResult = container.TryResolve<ILevelResult>();
    Ads = container.TryResolve<framework::IAds>();
    m_zonesConfig = container.TryResolve<ZonesConfig>();
    m_dummyManagerShared = container.TryResolve<game::DummyManager>();
    m_personConfigShared = container.TryResolve<game::PersonConfig>();
    m_directionLightManager = container.TryResolve<game::DirectionLightManager>();
    DiContainer = container.weak_from_this();
    if (const auto player = container.TryResolve<game::Player>()) {
        m_player = player.get();
    }
}

engine::Transform* AbstractCustomLevelInfo::PlayerTransform() const {
    game::Player* player = m_player.Get();
    return player != nullptr ? &player->GetTransform() : nullptr;
}

void AbstractCustomLevelInfo::Initialize(std::shared_ptr<LevelConfig> config) {
    LevelInfo::Initialize(std::move(config));
    // Results from an earlier run are cleared first, so the hooks called below never see an old
    // win or loss.
    m_isGameState.SetValue(GameState::nothing);
    m_isWin = false;
    LoadEnvironmentScene();
    PreInitialize();
    if (SignalBus != nullptr) {
        // The callbacks capture this, so each subscription is kept for UnsubscribeSignals to
        // remove.
        m_subscriptions.push_back(SignalBus->Subscribe<PersonKilledSignal>(
            GameSignals::PersonKilled, [this](const PersonKilledSignal& person) { OnPersonKilled(person); }));
        m_subscriptions.push_back(
            SignalBus->Subscribe<SessionArgsSignal>([this](const SessionArgsSignal& args) {
                if (args != nullptr) {
                    OnSessionArgsFill(*args);
                }
            }));
        m_subscriptions.push_back(SignalBus->Subscribe<PushSignal>(
            GameSignals::OnPush, [this](const PushSignal& value) { OnPush(value); }));
    }
    if (GameDataModel != nullptr) {
        GameDataModel->SetAbstractCustomLevelInfo(this);
    }
    InitCurrentLevelConfig();
    if (const engine::Time* time = EngineTime()) {
        // A level started while another's slow motion still runs takes the step at scale 1 as its base,
        // so one level's slow motion never shrinks the next one's physics step.
        const float scale = time->TimeScale();
        // With a scale of 0.25 and a current step of 0.005, the base becomes 0.02. At scale 0
        // there is nothing to divide by, so the step is taken as it stands.
        m_fixedDeltaTime = scale > 0.0f ? time->FixedDeltaTime() / scale : time->FixedDeltaTime();
    }
    m_hasResult = false;
    InitPlayer();
    if (game::Player* player = m_player.Get()) {
        player->SetDummyManager(m_dummyManagerShared.get());
    }
    if (m_personConfigShared != nullptr) {
        m_personConfigShared->SetForwardRawSpeed(m_forwardRawSpeed);
    }
    if (CameraStatesManager* cameras = m_cameraStatesManager.Get()) {
        cameras->Init(*this);
    }
    SetTransactPanelOpen(true);
    TryShowBanner();
}

// Takes the level down in an order that matters: signals and the tween stop first, so neither can
// act on a half-closed level or change the time scale after it is reset.
void AbstractCustomLevelInfo::DeInitialize() {
    UnsubscribeSignals();
    TryDisableTween();
    if (engine::Time* time = EngineTime()) {
        time->SetTimeScale(1.0f);
        time->SetFixedDeltaTime(m_fixedDeltaTime);
    }
    // Both routines may still hold callbacks that use this level, such as a delayed result or the
    // step after the continue button.
    m_acceptResultRoutine.Stop();
    m_transactRoutine.Stop();
    if (m_continueListener != 0) {
        if (GamePanel* panel =
                UIManager != nullptr ? UIManager->TryGetPanel<GamePanel>(PanelIds::GamePanel) : nullptr) {
            panel->EventContinueBtnClicked.Remove(m_continueListener);
        }
        m_continueListener = 0;
    }
    if (m_dummyManagerShared != nullptr) {
        m_dummyManagerShared->DeInit();
    }
    if (game::Player* player = m_player.Get()) {
        player->EventPlayerInited.Remove(m_playerInitedListener);
        player->DeInit();
    }
    m_playerInitedListener = 0;
    UnloadEnvironmentScene();
    // Clears the entry only if it is still this level, so a level that has already taken its place
    // stays registered.
    if (GameDataModel != nullptr && GameDataModel->AbstractCustomLevelInfo() == this) {
        GameDataModel->SetAbstractCustomLevelInfo(nullptr);
    }
    LevelInfo::DeInitialize();
}

void AbstractCustomLevelInfo::UnsubscribeSignals() {
    if (SignalBus != nullptr) {
        for (const engine::SignalSubscription subscription : m_subscriptions) {
            SignalBus->TryUnsubscribe(subscription);
        }
    }
    // The list is emptied even without a bus, so a later Initialize starts with no old
    // subscriptions.
    m_subscriptions.clear();
}

// Looks up the config by the user's current level index. If a config or the user is missing, the
// previous value stays, which is an empty config on a new object.
void AbstractCustomLevelInfo::InitCurrentLevelConfig() {
    if (m_gameCoreConfig == nullptr || m_gameCoreConfig->GetLevelsConfig() == nullptr || User == nullptr) {
        return;
    }
    m_currentLevelConfig =
        m_gameCoreConfig->GetLevelsConfig()->GetLevelConfig(User->Data().CurrentLevelIndex.Value());
}

// Without a zones config the name is empty, and LoadEnvironmentScene then loads nothing.
std::string AbstractCustomLevelInfo::GetLightningEnvironmentSceneName() {
    return m_zonesConfig != nullptr ? m_zonesConfig->GetEnvironmentSceneName() : std::string();
}

void AbstractCustomLevelInfo::LoadEnvironmentScene() {
    m_environmentSceneName = GetLightningEnvironmentSceneName();
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (IsBlank(m_environmentSceneName) || scenes == nullptr) {
        return;
    }
    // The listener is added before the load starts, so the scene can't arrive unheard.
    m_sceneLoadedListener = scenes->sceneLoaded.Add(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnEnvironmentSceneLoaded(scene); });
    // Additive loading keeps the game scene in place beside the environment.
    m_sceneLoad = scenes->LoadSceneAsync(m_environmentSceneName, {engine::LoadSceneMode::Additive, {}});
}

void AbstractCustomLevelInfo::OnEnvironmentSceneLoaded(const engine::Scene& scene) {
    // The event can report other scenes too, so only the one this level asked for is accepted.
    if (scene.Name() != m_environmentSceneName) {
        return;
    }
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->sceneLoaded.Remove(m_sceneLoadedListener);
        m_sceneLoadedListener = 0;
        m_loadedScene = scene;
        // With the operation dropped, UnloadEnvironmentScene treats the scene as loaded and not as
        // still pending.
        m_sceneLoad.reset();
        scenes->SetActiveScene(scene);
    }
}

// Handles a scene that is still loading, one that has arrived and none at all. Calling it again is
// harmless, as the listener, operation and scene are each cleared once dealt with.
void AbstractCustomLevelInfo::UnloadEnvironmentScene() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr) {
        return;
    }
    // Removed first, so a scene arriving late is not made active by this level.
    if (m_sceneLoadedListener != 0) {
        scenes->sceneLoaded.Remove(m_sceneLoadedListener);
        m_sceneLoadedListener = 0;
    }
    if (m_sceneLoad != nullptr && !m_sceneLoad->IsDone()) {
        // Still loading: the scene goes again as soon as it arrives, whoever is left to hear it.
        m_sceneLoad->Completed.Add([](engine::SceneOperation& operation) {
            // The callback captures nothing and looks up the scene manager afresh, because this
            // level may be gone by the time the load ends.
            if (engine::SceneManager* manager = engine::SceneManager::Current();
                manager != nullptr && operation.Succeeded()) {
                manager->UnloadSceneAsync(operation.GetScene());
            }
        });
    }
    m_sceneLoad.reset();
    if (!m_loadedScene.IsValid()) {
        return;
    }
    const engine::Scene gameScene = scenes->GetSceneByName(kGameSceneName);
    if (gameScene.IsValid()) {
        // The game scene becomes active before the environment goes, so the active scene is not
        // the one being unloaded.
        scenes->SetActiveScene(gameScene);
    }
    scenes->UnloadSceneAsync(m_loadedScene);
    m_loadedScene = engine::Scene();
}

void AbstractCustomLevelInfo::TryShowBanner() {
    if (Ads == nullptr || User == nullptr) {
        return;
    }
    // The first level, index 0, has no banner; it shows from index 1 on.
    if (User->Data().CurrentLevelIndex.Value() >= 1) {
        Ads->DisplayBanner();
    } else {
        Ads->HideBanner();
    }
}

void AbstractCustomLevelInfo::InitPlayer() {
    game::Player* player = m_player.Get();
    if (player == nullptr) {
        return;
    }
    // Heard before the body is made: a body template already loaded is made within Init.
    if (m_playerInitedListener == 0) {
        // The zero check above keeps a repeated call from adding a second listener.
        m_playerInitedListener = player->EventPlayerInited.Add([this](game::Player* inited) {
            if (inited != nullptr) {
                OnPlayerInited(*inited);
            }
        });
    }
    player->Init(m_playerEndPoint.Get());
}

void AbstractCustomLevelInfo::OnPlayerInited(game::Player& player) {
    // The listener serves once per InitPlayer. An override that skips this base call leaves it in
    // place until DeInitialize.
    player.EventPlayerInited.Remove(m_playerInitedListener);
    m_playerInitedListener = 0;
}

void AbstractCustomLevelInfo::OnSessionArgsFill(SessionArgs& session) {
    // A level that decided no outcome of its own (ended from the debug console) takes the level's.
    session.GetOrCreateWidgetArgs<ResultTitleWidgetData>()->IsWin = m_hasResult ? m_isWin : session.IsWin;
}

void AbstractCustomLevelInfo::SetCameraTrigger(const std::string& trigger) {
    if (CameraStatesManager* cameras = m_cameraStatesManager.Get()) {
        cameras->SetAnimatorTrigger(trigger);
    }
}

// Switches the camera at once, then applies the result now or after the delay. A new call stops a
// result still waiting, so the latest one counts.
void AbstractCustomLevelInfo::AcceptResult(bool isWin, float delayToShow) {
    SetCameraTrigger("result");
    auto apply = [this, isWin] {
        if (m_gameCoreDataModel != nullptr && m_gameCoreDataModel->LastSessionData() != nullptr) {
            // The session gets the outcome before ApplyLevelResult runs, so whatever that call
            // triggers can already read it.
            m_gameCoreDataModel->LastSessionData()->IsWin = isWin;
        }
        ApplyLevelResult(isWin);
    };
    m_acceptResultRoutine.Stop();
    // A zero or negative delay applies the result before this method returns, with no routine
    // involved.
    if (delayToShow <= 0.0f) {
        apply();
        return;
    }
    m_acceptResultRoutine = Invoke(std::move(apply), delayToShow);
}

// A loss goes straight to OnLevelFail. A win shows the continue button while further sub-levels
// remain and otherwise completes the level.
void AbstractCustomLevelInfo::ApplyLevelResult(bool isWin) {
    if (!isWin) {
        if (LevelResult != nullptr) {
            LevelResult->OnLevelFail();
        }
        return;
    }
    const int subLevel = User != nullptr ? User->Data().CurrentSubLevel.Value() : 0;
    // The count is cast to int because an unsigned 0 minus 1 would wrap to a huge number. With no
    // sub-levels the test below is 0 < -1, so the level completes.
    const int subLevelCount = static_cast<int>(m_currentLevelConfig.SubLevels.size());
    // With three sub-levels, indexes 0 and 1 lead to the continue button and index 2 completes the
    // level.
    if (subLevel < subLevelCount - 1) {
        GamePanel* panel =
            UIManager != nullptr ? UIManager->TryGetPanel<GamePanel>(PanelIds::GamePanel) : nullptr;
        if (panel == nullptr) {
            engine::Log::Error(
                "ERROR: AbstractCustomLevelInfo: ApplyLevelResult: the HUD panel is not loaded; "
                "no continue button is shown");
            return;
        }
        // A second win before the click reuses the listener, so one click doesn't continue twice.
        if (m_continueListener == 0) {
            m_continueListener = panel->EventContinueBtnClicked.Add([this] { OnContinueBtnClicked(); });
        }
        panel->ShowContinueButton();
        return;
    }
    if (LevelResult != nullptr) {
        LevelResult->OnLevelComplete();
    }
}

// Drops the click listener, hides the button and closes the curtain; OnLevelComplete follows a
// second later, when the delayed callback runs.
void AbstractCustomLevelInfo::OnContinueBtnClicked() {
    if (GamePanel* panel =
            UIManager != nullptr ? UIManager->TryGetPanel<GamePanel>(PanelIds::GamePanel) : nullptr) {
        panel->EventContinueBtnClicked.Remove(m_continueListener);
        panel->HideContinueButton();
    }
    m_continueListener = 0;
    SetTransactPanelOpen(false, [this] {
        if (LevelResult != nullptr) {
            LevelResult->OnLevelComplete();
        }
    });
}

void AbstractCustomLevelInfo::SetTimeScale(float endValue, float duration, engine::Ease ease,
                                           Callback eventCompete) {
    engine::Tween tween;
    StartTimeScaleTween(endValue, duration, tween, std::move(eventCompete));
    tween.SetEase(ease);
}

void AbstractCustomLevelInfo::SetTimeScale(float endValue, float duration,
                                           std::function<float(float)> easeCurve, Callback eventCompete) {
    engine::Tween tween;
    StartTimeScaleTween(endValue, duration, tween, std::move(eventCompete));
    // An empty curve is skipped, leaving the tween with its default ease.
    if (easeCurve) {
        tween.SetEase(std::move(easeCurve));
    }
}

// Starts the tween both SetTimeScale overloads share and hands it back through the tween
// parameter, so each can set its own kind of ease. A running tween is stopped first, since two
// would fight over the time scale.
void AbstractCustomLevelInfo::StartTimeScaleTween(float endValue, float duration, engine::Tween& tween,
                                                  Callback eventCompete) {
    TryDisableTween();
    engine::Time* time = EngineTime();
    if (time == nullptr) {
        return;
    }
    // The step is always worked out from the base, never from the current step, so repeated
    // updates don't compound.
    const float baseStep = m_fixedDeltaTime;
    auto apply = [time, baseStep](float value) {
        time->SetTimeScale(value);
        // With a base of 0.02 and a scale of 0.5, the step becomes 0.01.
        time->SetFixedDeltaTime(baseStep * value);
    };
    // Real seconds: a tween of the time scale on game time would slow itself down.
    tween = engine::Tween::To([time] { return time->TimeScale(); }, apply, endValue, duration)
                .SetUpdate(engine::TweenUpdate::Unscaled);
    if (eventCompete) {
        tween.OnComplete(std::move(eventCompete));
    }
    // Kept so that TryDisableTween can stop it from a later call or from DeInitialize.
    m_timeScaleTween = tween;
}

// The killed tween is replaced by an empty one, so no handle to the old tween remains.
void AbstractCustomLevelInfo::TryDisableTween() {
    m_timeScaleTween.Kill();
    m_timeScaleTween = engine::Tween();
}

void AbstractCustomLevelInfo::SetTransactPanelOpen(bool isOpen, Callback onComplete) {
    if (UIManager != nullptr) {
        // The panel is only told the new state; nothing here waits for its animation.
        UIManager->UpdatePanel(PanelIds::TransactPanel, std::make_shared<ui::TransactData>(isOpen));
    }
    // The callback runs after a fixed second, even when there is no UI manager. It replaces one
    // still waiting, while a call without a callback leaves that one to run.
    if (onComplete) {
        m_transactRoutine.Stop();
        m_transactRoutine = Invoke(std::move(onComplete), 1.0f);
    }
}

// typeid on *this gives the object's actual class, so a base method can recognise its subclasses
// by registered name without including them. If either type isn't registered, the answer is false.
bool AbstractCustomLevelInfo::IsA(const char* typeName) const {
    const engine::TypeInfo* self = engine::TypeRegistry::Instance().Find(typeid(*this));
    const engine::TypeInfo* kind = engine::TypeRegistry::Instance().Find(typeName);
    return self != nullptr && kind != nullptr && self->IsA(*kind);
}

bool AbstractCustomLevelInfo::IsFightLevel() const {
    return IsA("FightLevelInfo");
}

bool AbstractCustomLevelInfo::IsMainFightLevel() const {
    return IsA("CustomLevelInfo");
}

bool AbstractCustomLevelInfo::IsBonusLevel() const {
    return IsA("BonusLevelInfo");
}

} // namespace game

namespace game {

// Gives null for missing game data, for no current level and for a level object of another kind,
// so callers need only one check.
AbstractCustomLevelInfo* CurrentLevelObject(const framework::GameDataModel* gameData) {
    return gameData != nullptr ? dynamic_cast<AbstractCustomLevelInfo*>(gameData->AbstractCustomLevelInfo())
                               : nullptr;
}

} // namespace game
