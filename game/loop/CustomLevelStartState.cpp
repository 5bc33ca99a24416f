#include "game/loop/CustomLevelStartState.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/routines/RoutineWait.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomLevelStartState>("CustomLevelStartState")
                       .FullName("Quarn.GameCore.Gameplay.States.CustomLevelStartState")
                       .Base<BaseGameState>()
                       .Interface<engine::IInjectable>();

engine::Routine ReportStartWhenLevelIsSet(std::shared_ptr<framework::GameDataModel> gameData,
                                          std::shared_ptr<framework::IAnalytics> analytics) {
    while (CurrentLevelObject(gameData.get()) == nullptr) {
        co_await engine::NextFrame();
    }
    if (analytics != nullptr && CurrentLevelObject(gameData.get())->IsMainFightLevel()) {
        framework::AnalyticsParameters parameters;
        parameters.Set("sublevel_number", 1);
        analytics->CustomEvent("game_start_level", parameters);
    }
}

} // namespace

void CustomLevelStartState::InjectDependencies(engine::DiContainer& container) {
    BaseGameState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
    GameDataModel = container.TryResolve<framework::GameDataModel>();
}

void CustomLevelStartState::OnEnter() {
    if (GameCoreDataModel != nullptr) {
        GameCoreDataModel->LastSessionData()->Clear();
    }
    User->IncAttemptsCount();
    SetLevelParams();
    SetTrigger(GameStateConstants::OnNext);
}

void CustomLevelStartState::SetLevelParams() {
    framework::UserModel& profile = User->Data();
    profile.CurrentLevelNumber = profile.CurrentLevelIndex.Value() + 1;
    profile.CurrentSubLevel.SetValue(0);
    User->Save();
    const auto levels = GameConfig->GetLevelsConfig();
    const int subLevels =
        levels != nullptr
            ? static_cast<int>(levels->GetLevelConfig(profile.CurrentLevelIndex.Value()).SubLevels.size())
            : 0;
    SetInteger(GameStateConstants::Parameters::SubLevels, subLevels);
    SetInteger(GameStateConstants::Parameters::Restarts, GameConfig->Restarts);
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr || GameDataModel == nullptr) {
        return;
    }
    // A new entry replaces the wait of the one before.
    m_waitLifetime = std::make_shared<int>(0);
    running->Routines().Start(ReportStartWhenLevelIsSet(GameDataModel, Analytics),
                              engine::RoutineOwner{m_waitLifetime, this, "CustomLevelStartState"});
}

} // namespace game
