/*
 * Handles a won level. OnEnter lets the base stamp and fire the result, then moves the profile to
 * the next level, saves it, and only after that prepares the next level, reports and asks for the
 * result screen. The remaining handlers turn the player's choice into a trigger of the state
 * graph.
 */
#include "game/loop/LevelCompleteState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/UserExtension.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameStateConstants.h"
#include "game/loop/ILevelCompleteListener.h"
#include "game/loop/SessionArgs.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelCompleteState>("LevelCompleteState")
                       .FullName("Quarn.GameCore.Gameplay.States.LevelEnd.LevelCompleteState")
                       .Base<LevelEndState>()
                       .Interface<engine::IInjectable>();

} // namespace

void LevelCompleteState::InjectDependencies(engine::DiContainer& container) {
    LevelEndState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
    CompleteListener = container.TryResolve<ILevelCompleteListener>();
}

void LevelCompleteState::PreConfigurateSessionData(SessionArgs& sessionArgs) {
    sessionArgs.IsWin = true;
}

void LevelCompleteState::OnEnter() {
    LevelEndState::OnEnter();
    framework::UserModel& profile = User->Data();
    // Winning at index 4 stores 5 and starts it from sub-level 0. The step comes before the
    // preload below, which takes its target level from the profile and would otherwise load the
    // finished level again.
    profile.CurrentLevelIndex.SetValue(profile.CurrentLevelIndex.Value() + 1);
    profile.CurrentSubLevel.SetValue(0);
    User->Save();
    // The finished level is hidden before the next one is requested, as both calls go to the same
    // loader.
    if (GameConfig->UnloadLevelBeforeResult && LevelLoader != nullptr) {
        LevelLoader->TryHideCurrentLevel();
    }
    if (GameConfig->LevelPreLoads && LevelLoader != nullptr) {
        LevelLoader->Load(UserExtension::GetTargetLevelId(*User, *GameConfig));
    }
    OnTrackEvent();
    if (CompleteListener != nullptr) {
        CompleteListener->OnLevelComplete(profile.CurrentLevelNumber);
    }
    // With no result screen there is nothing to press, so the state leaves for the menu by itself.
    if (!TryShowResultScreen()) {
        OnReturnToMenu();
    }
}

void LevelCompleteState::OnTrackEvent() {
    if (Analytics != nullptr) {
        framework::AnalyticsParameters parameters;
        parameters.Set("attempts_count", User->Data().AttemptsCount);
        Analytics->CustomEvent("game_complete_level", parameters);
    }
}

void LevelCompleteState::OnStateComplete() {
    SetTrigger(GameStateConstants::OnNext);
}

// OnEnter has already moved the index on, so a replay has to step it back rather than just
// restart.
void LevelCompleteState::OnLevelRestart() {
    StepBackForReplay();
}

void LevelCompleteState::OnReturnToMenu() {
    SetTrigger(GameStateConstants::ToMenu);
}

} // namespace game
