/*
 * Turns the state hub's entry and exit callbacks into calls on the UI manager. InjectMembers has
 * to run before OnInit, which shows the transition panel and subscribes; OnDeInit takes both back.
 * A level start shows the in-level panel as soon as it is hidden, a sub-level start shows it
 * unless it is already up, and a fail or a completion hides it. The handlers that are not tied to
 * one state class only log.
 */
#include "game/loop/GameCoreModuleUi.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/routines/RoutineWait.h"
#include "game/loop/CustomLevelCompleteState.h"
#include "game/loop/CustomLevelFailState.h"
#include "game/loop/CustomLevelStartState.h"
#include "game/loop/CustomSubLevelStartState.h"
#include "game/loop/StateManagerProxy.h"
#include "ui/manager/UIManager.h"
#include "ui/transition/TransactPanel.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<GameCoreModuleUi>("GameCoreModuleUi")
                       .FullName("Quarn.GameCore.Main.GameCoreModuleUi")
                       .Base<framework::DependedUiBase>();

// The frame number for the log lines, or "0" when no engine is running.
std::string Frame() {
    const engine::Engine* running = engine::Engine::Current();
    return std::to_string(running != nullptr ? running->GetTime().FrameCount() : 0);
}

// Polls once a frame until the panel is hidden, then shows it afresh; if it is hidden already, the
// loop is skipped. Both pointers are taken by value because a coroutine keeps its parameters in
// its own frame: the manager and the container stay alive across the waits, where references could
// dangle.
engine::Routine ShowWhenHidden(std::shared_ptr<ui::UIManager> uiManager,
                               std::shared_ptr<engine::DiContainer> container) {
    while (uiManager->IsShow(GameCoreModuleUi::GamePanelId)) {
        co_await engine::NextFrame();
    }
    uiManager->ShowPanel(GameCoreModuleUi::GamePanelId, nullptr, container);
}

} // namespace

void GameCoreModuleUi::InjectMembers(engine::DiContainer& container) {
    ModuleUi::InjectMembers(container);
    // Both services are optional here: each later use checks its pointer, so a missing one
    // switches off only what depends on it.
    m_stateManager = container.TryResolve<StateManagerProxy>();
    m_uiManager = container.TryResolve<ui::UIManager>();
}

void GameCoreModuleUi::OnInit() {
    engine::Log::Warning("GameCoreModuleUi -> OnInit");
    ModuleUi::OnInit();
    if (m_uiManager != nullptr) {
        m_uiManager->ShowPanel(TransactPanelId, std::make_shared<ui::TransactData>(true));
    }
    // The panel above is requested before this check, so it shows even when no hub is bound and no
    // state callbacks will arrive.
    if (m_stateManager == nullptr) {
        engine::Log::Error("ERROR: GameCoreModuleUi: OnInit: no state hub is bound");
        return;
    }
    // Each subscription pairs this object with a method, and OnDeInit must name the same pairs to
    // remove them. A handler added here needs its counterpart there, or the hub keeps a pointer to
    // this object after the UI is shut down.
    auto& enter = m_stateManager->StateEnterSubscribers();
    enter.Subscribe<CustomLevelStartState>({this, &GameCoreModuleUi::OnLevelStart});
    enter.Subscribe<CustomLevelFailState>({this, &GameCoreModuleUi::OnLevelFail});
    enter.Subscribe<CustomLevelCompleteState>({this, &GameCoreModuleUi::OnLevelComplete});
    enter.Subscribe<CustomSubLevelStartState>({this, &GameCoreModuleUi::OnSubLevelStart});
    enter.Subscribe({this, &GameCoreModuleUi::OnEnterBaseGameState});
    m_stateManager->StateExitSubscribers().Subscribe({this, &GameCoreModuleUi::OnExitBaseGameState});
}

void GameCoreModuleUi::OnDeInit() {
    engine::Log::Warning("GameCoreModuleUi -> OnDeInit");
    if (m_uiManager != nullptr) {
        m_uiManager->HidePanel(TransactPanelId);
    }
    if (m_stateManager != nullptr) {
        auto& enter = m_stateManager->StateEnterSubscribers();
        enter.Unsubscribe<CustomLevelStartState>({this, &GameCoreModuleUi::OnLevelStart});
        enter.Unsubscribe<CustomLevelFailState>({this, &GameCoreModuleUi::OnLevelFail});
        enter.Unsubscribe<CustomLevelCompleteState>({this, &GameCoreModuleUi::OnLevelComplete});
        enter.Unsubscribe<CustomSubLevelStartState>({this, &GameCoreModuleUi::OnSubLevelStart});
        enter.Unsubscribe({this, &GameCoreModuleUi::OnEnterBaseGameState});
        m_stateManager->StateExitSubscribers().Unsubscribe({this, &GameCoreModuleUi::OnExitBaseGameState});
    }
    // Dropping the token ends a wait still pending from OnLevelStart, so the panel does not pop up
    // after the shutdown.
    m_showWait.reset();
    ModuleUi::OnDeInit();
}

void GameCoreModuleUi::OnShow() {
    // The game core has no start panel of its own: it is shown as soon as it is asked.
    if (!m_startPanelRef.PanelId()) {
        OnUIShowed();
        return;
    }
    ModuleUi::OnShow();
}

void GameCoreModuleUi::OnLevelStart(BaseGameState& state) {
    engine::Log::Warning("[" + Frame() + "] ==SHOW GAME PANEL== GameCoreModuleUi-OnGameStart(" +
                         state.ClassName() + ")");
    engine::Engine* running = engine::Engine::Current();
    if (m_uiManager == nullptr || running == nullptr) {
        return;
    }
    // The token stands for this level start. Assigning a new one releases the previous token and
    // so ends an older wait: two starts in quick succession show the panel once, not twice. The
    // checks above come first, so an early return leaves an older wait untouched.
    m_showWait = std::make_shared<int>(0);
    running->Routines().Start(ShowWhenHidden(m_uiManager, Container()),
                              engine::RoutineOwner{m_showWait, this, "GameCoreModuleUi"});
}

void GameCoreModuleUi::OnSubLevelStart(BaseGameState& state) {
    engine::Log::Warning("[" + Frame() + "] ==SHOW GAME PANEL== GameCoreModuleUi-OnSubLevelStart(" +
                         state.ClassName() + ")");
    // Unlike a level start, a sub-level start keeps a panel that is already up and does not wait
    // for it to hide.
    if (m_uiManager != nullptr && !m_uiManager->IsShow(GamePanelId)) {
        m_uiManager->ShowPanel(GamePanelId, nullptr, Container());
    }
}

void GameCoreModuleUi::OnLevelFail(BaseGameState& state) {
    engine::Log::Warning("[" + Frame() + "] ==HIDE GAME PANEL== GameCoreModuleUi-OnLevelFail(" +
                         state.ClassName() + ")");
    if (m_uiManager != nullptr) {
        m_uiManager->HidePanel(GamePanelId);
    }
}

void GameCoreModuleUi::OnLevelComplete(BaseGameState& state) {
    engine::Log::Warning("[" + Frame() + "] ==HIDE GAME PANEL== GameCoreModuleUi-OnLevelComplete(" +
                         state.ClassName() + ")");
    if (m_uiManager != nullptr) {
        m_uiManager->HidePanel(GamePanelId);
    }
}

void GameCoreModuleUi::OnEnterBaseGameState(BaseGameState& state) {
    engine::Log::Info("GameCoreModuleUi-OnEnterBaseGameState-" + state.ClassName());
}

void GameCoreModuleUi::OnExitBaseGameState(BaseGameState& state) {
    engine::Log::Info("GameCoreModuleUi-OnExitBaseGameState-" + state.ClassName());
}

} // namespace game
