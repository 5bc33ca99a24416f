/*
 * Decides on entry whether the menu is shown or passed over, and marks the data model accordingly.
 */
#include "game/loop/CustomMenuState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/loop/CustomLevelCompleteState.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/IGameState.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomMenuState>("CustomMenuState")
                       .FullName("Quarn.GameCore.Gameplay.States.CustomMenuState")
                       .Base<MenuState>()
                       .Interface<engine::IInjectable>();

} // namespace

void CustomMenuState::InjectDependencies(engine::DiContainer& container) {
    MenuState::InjectDependencies(container);
    GameDataModel = container.TryResolve<framework::GameDataModel>();
}

void CustomMenuState::OnEnter() {
    // Either a switched-off ShowMenu or level index 0 skips the menu; index 1 with ShowMenu on
    // shows it.
    const bool showMenu = GameConfig->ShowMenu && User->Data().CurrentLevelIndex.Value() != 0;
    if (GameDataModel != nullptr) {
        // Written before the branch, so the flag is also cleared when the state completes at once.
        GameDataModel->IsFirstSublevelRun = showMenu;
    }
    if (!showMenu) {
        OnStateComplete();
        return;
    }
    // The argument is true only if PreviewState() gives a CustomLevelCompleteState; a null pointer
    // casts to null and counts as false.
    ShowMenu(GameState != nullptr &&
             dynamic_cast<CustomLevelCompleteState*>(GameState->PreviewState()) != nullptr);
}

} // namespace game
