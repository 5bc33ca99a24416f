/*
 * Reports the start, win and loss of a sub-level around the base state's own handling. Each
 * outcome handler first has to take the outcome, then tracks it, releases it and passes control to
 * the base handler. Track holds the shared filter and the event's parameter.
 */
#include "game/loop/CustomSubLevelStartState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/levels/AbstractCustomLevelInfo.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomSubLevelStartState>("CustomSubLevelStartState")
                       .FullName("Quarn.GameCore.Gameplay.States.CustomSubLevelStartState")
                       .Base<SubLevelStartState>()
                       .Interface<engine::IInjectable>();

} // namespace

void CustomSubLevelStartState::InjectDependencies(engine::DiContainer& container) {
    SubLevelStartState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
    GameDataModel = container.TryResolve<framework::GameDataModel>();
}

void CustomSubLevelStartState::Track(const char* eventName, bool fightLevelOnly) {
    const AbstractCustomLevelInfo* level = CurrentLevelObject(GameDataModel.get());
    // With fightLevelOnly set, a missing level object blocks the event just as a non-fight level
    // does. The loss event passes false, so it is sent even when there is no level object.
    if (Analytics == nullptr || (fightLevelOnly && (level == nullptr || !level->IsFightLevel()))) {
        return;
    }
    framework::AnalyticsParameters parameters;
    // The profile counts from 0 and the event from 1, so sub-level 0 is reported as 1.
    parameters.Set("sublevel_number", User->Data().CurrentSubLevel.Value() + 1);
    Analytics->CustomEvent(eventName, parameters);
}

void CustomSubLevelStartState::OnEnter() {
    SubLevelStartState::OnEnter();
    Track("game_start_sublevel", true);
}

void CustomSubLevelStartState::OnLevelComplete() {
    // If the outcome cannot be taken, neither the event nor the base handler runs.
    if (!TakeOutcome()) {
        return;
    }
    Track("game_complete_sublevel", true);
    ReleaseOutcome();
    SubLevelStartState::OnLevelComplete();
}

void CustomSubLevelStartState::OnLevelFail() {
    if (!TakeOutcome()) {
        return;
    }
    Track("game_fail_sublevel", false);
    // Tracking comes before the release and the base handler, so the event still reads the
    // sub-level number of the lost run.
    ReleaseOutcome();
    SubLevelStartState::OnLevelFail();
}

} // namespace game
