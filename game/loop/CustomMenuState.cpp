#include "game/loop/CustomMenuState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/UserExtension.h"
#include "game/loop/CustomLevelCompleteState.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameStateConstants.h"
#include "game/loop/IGameState.h"
#include "game/loop/MenuPanelData.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomMenuState>("CustomMenuState")
                       .FullName("Quarn.GameCore.Gameplay.States.CustomMenuState")
                       .Base<BaseGameState>()
                       .Interface<engine::IInjectable>();

} // namespace

void CustomMenuState::InjectDependencies(engine::DiContainer& container) {
    BaseGameState::InjectDependencies(container);
    UiManager = container.TryResolve<ui::UIManager>();
    GameDataModel = container.TryResolve<framework::GameDataModel>();
}

void CustomMenuState::OnEnter() {
    m_showedPanel = false;
    if (!GameConfig->ShowMenu || User->Data().CurrentLevelIndex.Value() == 0) {
        if (GameDataModel != nullptr) {
            GameDataModel->IsFirstSublevelRun = false;
        }
        OnStateComplete();
        return;
    }
    if (GameDataModel != nullptr) {
        GameDataModel->IsFirstSublevelRun = true;
    }
    const bool levelCompleted =
        GameState != nullptr && dynamic_cast<CustomLevelCompleteState*>(GameState->PreviewState()) != nullptr;
    if (UiManager != nullptr) {
        UiManager->ShowPanel(MenuPanelId, std::make_shared<MenuPanelData>(levelCompleted),
                             m_container.lock());
        m_showedPanel = true;
    }
    if (GameConfig->ShowLevelOnMenu && LevelLoader != nullptr) {
        LevelLoader->Show(UserExtension::GetTargetLevelId(*User, *GameConfig));
    }
}

void CustomMenuState::OnStateComplete() {
    SetTrigger(GameStateConstants::OnNext);
}

void CustomMenuState::OnExit() {
    if (GameConfig->ShowMenu && m_showedPanel && UiManager != nullptr) {
        UiManager->HidePanel(MenuPanelId);
    }
}

} // namespace game
