/*
 * Applies the level parameters at once but reports the level start later, from a routine.
 * SetLevelParams starts that routine, which checks frame by frame until the level object exists
 * and then sends the event if the level qualifies. The member m_waitLifetime ties the routine to
 * the latest entry.
 */
#include "game/loop/CustomLevelStartState.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/routines/RoutineWait.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/levels/AbstractCustomLevelInfo.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomLevelStartState>("CustomLevelStartState")
                       .FullName("Quarn.GameCore.Gameplay.States.CustomLevelStartState")
                       .Base<LevelStartState>()
                       .Interface<engine::IInjectable>();

// The pointers are taken by value, so the coroutine keeps the data model and analytics alive
// across its suspensions; references could dangle after the first NextFrame.
engine::Routine ReportStartWhenLevelIsSet(std::shared_ptr<framework::GameDataModel> gameData,
                                          std::shared_ptr<framework::IAnalytics> analytics) {
    while (CurrentLevelObject(gameData.get()) == nullptr) {
        co_await engine::NextFrame();
    }
    if (analytics != nullptr && CurrentLevelObject(gameData.get())->IsMainFightLevel()) {
        framework::AnalyticsParameters parameters;
        // The number is fixed at 1, the same one-based count that the sub-level events use.
        parameters.Set("sublevel_number", 1);
        analytics->CustomEvent("game_start_level", parameters);
    }
}

} // namespace

void CustomLevelStartState::InjectDependencies(engine::DiContainer& container) {
    LevelStartState::InjectDependencies(container);
    GameDataModel = container.TryResolve<framework::GameDataModel>();
}

void CustomLevelStartState::SetLevelParams() {
    ApplyLevelParams();
    engine::Engine* running = engine::Engine::Current();
    // Without a running engine or a data model there is nothing to wait on, so the parameters are
    // applied and no start is reported.
    if (running == nullptr || GameDataModel == nullptr) {
        return;
    }
    // A new entry replaces the wait of the one before.
    m_waitLifetime = std::make_shared<int>(0);
    running->Routines().Start(ReportStartWhenLevelIsSet(GameDataModel, Analytics),
                              engine::RoutineOwner{m_waitLifetime, this, "CustomLevelStartState"});
}

} // namespace game
