/*
 * Handles a lost level. The restart count travels from the state graph's parameter into the
 * session data, and OnEnter reads it back from there to choose between reporting the fail and
 * using up one restart. The profile's level index is not touched, so a restart needs no step back.
 */
#include "game/loop/LevelFailState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelFailState>("LevelFailState")
                       .FullName("Quarn.GameCore.Gameplay.States.LevelEnd.LevelFailState")
                       .Base<LevelEndState>()
                       .Interface<engine::IInjectable>();

} // namespace

void LevelFailState::InjectDependencies(engine::DiContainer& container) {
    LevelEndState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
}

void LevelFailState::PreConfigurateSessionData(SessionArgs& sessionArgs) {
    sessionArgs.IsWin = false;
    // Runs inside the base OnEnter, before the signal is fired, so subscribers see the count as
    // well.
    sessionArgs.RestartsCount = GetInteger(GameStateConstants::Parameters::Restarts);
}

void LevelFailState::OnEnter() {
    LevelEndState::OnEnter();
    TryShowResultScreen();
    // With 2 restarts left the parameter becomes 1 and no event is sent; at 0 the fail is reported
    // and the parameter stays. A missing data model counts as 0.
    const int restarts =
        GameCoreDataModel != nullptr ? GameCoreDataModel->LastSessionData()->RestartsCount : 0;
    if (restarts <= 0) {
        OnTrackEvent();
    } else {
        SetInteger(GameStateConstants::Parameters::Restarts, restarts - 1);
    }
}

void LevelFailState::OnTrackEvent() {
    if (Analytics != nullptr) {
        framework::AnalyticsParameters parameters;
        parameters.Set("attempts_count", User->Data().AttemptsCount);
        Analytics->CustomEvent("game_fail_level", parameters);
    }
}

void LevelFailState::OnStateComplete() {
    SetTrigger(GameStateConstants::OnNext);
}

// Uses its own trigger, not the OnNext of a replay after a win, and counts one more attempt.
void LevelFailState::OnLevelRestart() {
    SetTrigger(GameStateConstants::OnLevelRestart);
    User->IncAttemptsCount();
}

void LevelFailState::OnReturnToMenu() {
    SetTrigger(GameStateConstants::ToMenu);
}

} // namespace game
