#include "game/loop/MenuState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/UserExtension.h"
#include "game/loop/CustomMenuState.h"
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
    const bool levelCompleted =
        GameState != nullptr && dynamic_cast<LevelCompleteState*>(GameState->PreviewState()) != nullptr;
    if (UiManager != nullptr) {
        UiManager->ShowPanel(CustomMenuState::MenuPanelId, std::make_shared<MenuPanelData>(levelCompleted),
                             m_container.lock());
    }
    if (GameConfig->ShowLevelOnMenu && LevelLoader != nullptr) {
        LevelLoader->Show(UserExtension::GetTargetLevelId(*User, *GameConfig));
    }
}

void MenuState::OnStateComplete() {
    SetTrigger(GameStateConstants::OnNext);
}

void MenuState::OnExit() {
    if (GameConfig->ShowMenu && UiManager != nullptr) {
        UiManager->HidePanel(CustomMenuState::MenuPanelId);
    }
}

} // namespace game
