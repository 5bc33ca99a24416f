/*
 * Prepares the profile and the state graph for a fresh level within one synchronous entry. The
 * session record is emptied first, then SetLevelParams writes the profile and the graph's
 * integers, and OnNext fires last so the transition finds them set. Analytics is optional, and
 * without it only the event is skipped.
 */
#include "game/loop/LevelStartState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelStartState>("LevelStartState")
                       .FullName("Quarn.GameCore.Gameplay.States.LevelStartState")
                       .Base<BaseGameState>()
                       .Interface<engine::IInjectable>();

} // namespace

void LevelStartState::InjectDependencies(engine::DiContainer& container) {
    BaseGameState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
}

void LevelStartState::OnEnter() {
    if (GameCoreDataModel != nullptr) {
        GameCoreDataModel->LastSessionData()->Clear();
    }
    User->IncAttemptsCount();
    SetLevelParams();
    SetTrigger(GameStateConstants::OnNext);
}

void LevelStartState::SetLevelParams() {
    ApplyLevelParams();
    if (Analytics != nullptr) {
        Analytics->CustomEvent("game_start_level");
    }
}

void LevelStartState::ApplyLevelParams() {
    framework::UserModel& profile = User->Data();
    // The index counts from 0 and the number from 1, so index 4 is stored as level number 5.
    profile.CurrentLevelNumber = profile.CurrentLevelIndex.Value() + 1;
    profile.CurrentSubLevel.SetValue(0);
    User->Save();
    const auto levels = GameConfig->GetLevelsConfig();
    // SubLevelStartState lowers this count by one for each completed sub-level, so three
    // sub-levels run 3, 2, 1, 0. Without a levels config it starts at 0.
    SetInteger(
        GameStateConstants::Parameters::SubLevels,
        levels != nullptr
            ? static_cast<int>(levels->GetLevelConfig(profile.CurrentLevelIndex.Value()).SubLevels.size())
            : 0);
    SetInteger(GameStateConstants::Parameters::Restarts, GameConfig->Restarts);
}

} // namespace game
