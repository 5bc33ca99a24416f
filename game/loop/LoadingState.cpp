/*
 * Runs the game's first step: resets the ad timer, optionally loads the target level in advance,
 * and then fires OnNext. With a load under way the trigger waits for the loader's callback;
 * otherwise it fires during OnEnter.
 */
#include "game/loop/LoadingState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/UserExtension.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LoadingState>("LoadingState")
                       .FullName("Quarn.GameCore.Gameplay.States.LoadingState")
                       .Base<BaseGameState>()
                       .Interface<ILoadingState>()
                       .Interface<engine::IInjectable>();
const auto kILoadingState = engine::TypeRegistration<ILoadingState>("ILoadingState")
                                .FullName("Quarn.GameCore.Gameplay.Interfaces.ILoadingState")
                                .AsInterface();

} // namespace

void LoadingState::InjectDependencies(engine::DiContainer& container) {
    BaseGameState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
    Ads = container.TryResolve<framework::IAds>();
}

void LoadingState::OnEnter() {
    if (Ads != nullptr) {
        Ads->ClearInterstitialTimer();
    }
    if (GameConfig->LevelPreLoads && LevelLoader != nullptr) {
        // The callback ignores its argument, so OnNext fires whenever the loader calls back. It
        // captures a bare this, so the state must outlive the load.
        LevelLoader->Load(UserExtension::GetTargetLevelId(*User, *GameConfig),
                          [this](LevelResourceLoader*) { SetTrigger(GameStateConstants::OnNext); });
        return;
    }
    SetTrigger(GameStateConstants::OnNext);
}

void LoadingState::OnExit() {
    // Completion is tied to leaving the state, not to the end of the load. Nothing here sets the
    // flag back, so IsComplete() stays true from the first exit on.
    m_isComplete = true;
    if (Analytics != nullptr) {
        Analytics->CustomEvent("game_complete_load");
    }
}

} // namespace game
