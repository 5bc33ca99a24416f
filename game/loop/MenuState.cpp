/*
 * Decides on entry whether the player sees a menu or passes straight through. The panel, when
 * shown, learns whether a level was just completed, and OnNext fires once completion is requested.
 * OnExit takes down what the entry put up.
 */
#include "game/loop/MenuState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/UserExtension.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameStateConstants.h"
#include "game/loop/IGameState.h"
#include "game/loop/LevelCompleteState.h"
#include "game/loop/MenuPanelData.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<MenuState>("MenuState")
                       .FullName("Quarn.GameCore.Gameplay.States.MenuState")
                       .Base<BaseGameState>()
                       .Interface<engine::IInjectable>();

} // namespace

void MenuState::InjectDependencies(engine::DiContainer& container) {
    BaseGameState::InjectDependencies(container);
    UiManager = container.TryResolve<ui::UIManager>();
}

void MenuState::OnEnter() {
    if (!GameConfig->ShowMenu) {
        OnStateComplete();
        return;
    }
    // PreviewState() is the state that exited last. Coming from LevelCompleteState, or a class
    // derived from it, gives true; any other state, or none yet, gives false because the cast
    // yields null.
    ShowMenu(GameState != nullptr && dynamic_cast<LevelCompleteState*>(GameState->PreviewState()) != nullptr);
}

void MenuState::ShowMenu(bool levelCompleted) {
    if (UiManager != nullptr) {
        UiManager->ShowPanel(MenuPanelId, std::make_shared<MenuPanelData>(levelCompleted),
                             m_container.lock());
        m_showedPanel = true;
    }
    // Does not depend on the panel: the level is shown even when no UI manager is bound.
    if (GameConfig->ShowLevelOnMenu && LevelLoader != nullptr) {
        LevelLoader->Show(UserExtension::GetTargetLevelId(*User, *GameConfig));
    }
}

void MenuState::OnStateComplete() {
    SetTrigger(GameStateConstants::OnNext);
}

void MenuState::OnExit() {
    // Only a panel this entry showed is hidden (a new player's menu shows none).
    if (m_showedPanel && UiManager != nullptr) {
        UiManager->HidePanel(MenuPanelId);
    }
    m_showedPanel = false;
}

} // namespace game
