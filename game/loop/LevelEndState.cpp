/*
 * Shared flow of the win and fail states. OnEnter has the derived class write the outcome into the
 * last session data and then fires that same data, so subscribers see the outcome already set.
 * TryShowResultScreen later passes the same session data to the result module, and OnExit hides
 * the level unless a derived class opts out.
 */
#include "game/loop/LevelEndState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "framework/modules/ModulesController.h"
#include "framework/profile/User.h"
#include "game/levels/LevelLoader.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelEndState>("LevelEndState")
                       .FullName("Quarn.GameCore.Gameplay.States.LevelEnd.LevelEndState")
                       .Base<BaseGameState>()
                       .Interface<engine::IInjectable>();

} // namespace

void LevelEndState::InjectDependencies(engine::DiContainer& container) {
    BaseGameState::InjectDependencies(container);
    Signals = container.TryResolve<engine::SignalBus>();
    m_modulesController = container.TryResolve<framework::ModulesController>();
}

// Undoes the step made on completion: with index 5 after winning level 4, it goes back to 4, and
// an AttemptsLevel of 8 becomes 7. The profile is saved before the trigger, so the next state
// starts from the corrected values.
void LevelEndState::StepBackForReplay() {
    framework::UserModel& profile = User->Data();
    profile.CurrentLevelIndex.SetValue(profile.CurrentLevelIndex.Value() - 1);
    profile.AttemptsLevel -= 1;
    profile.AttemptsCount = 1;
    User->Save();
    SetTrigger(GameStateConstants::OnNext);
}

bool LevelEndState::TryShowResultScreen() {
    // A missing controller, a missing data model and a refusal by the controller all give false;
    // the caller decides what follows.
    if (m_modulesController != nullptr && GameCoreDataModel != nullptr &&
        m_modulesController->TryShowModule(ResultScreenModule, GameCoreDataModel->LastSessionData()) !=
            nullptr) {
        return true;
    }
    engine::Log::Warning(ClassName() + ": the module \"" + ResultScreenModule +
                         "\" cannot be shown; back to the menu");
    return false;
}

void LevelEndState::OnEnter() {
    // Without the data model there is no session to stamp, so nothing is fired either.
    if (GameCoreDataModel == nullptr) {
        return;
    }
    const SessionArgsSignal& session = GameCoreDataModel->LastSessionData();
    PreConfigurateSessionData(*session);
    if (Signals != nullptr) {
        Signals->TryFire<SessionArgsSignal>(session);
    }
}

void LevelEndState::OnExit() {
    if (NeedHideLevelOnExit() && LevelLoader != nullptr) {
        LevelLoader->TryHideCurrentLevel();
    }
}

} // namespace game
