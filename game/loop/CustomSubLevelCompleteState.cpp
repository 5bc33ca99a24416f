/*
 * Moves from one sub-level to the next, with an interstitial in between where one can be shown.
 * OnEnter either leaves the OnNext trigger to the wait's callback or sets it itself. OnExit ends
 * the wait, so a late callback does not fire into another state.
 */
#include "game/loop/CustomSubLevelCompleteState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomSubLevelCompleteState>("CustomSubLevelCompleteState")
                       .Base<SubLevelCompleteState>()
                       .Interface<engine::IInjectable>();

} // namespace

void CustomSubLevelCompleteState::InjectDependencies(engine::DiContainer& container) {
    SubLevelCompleteState::InjectDependencies(container);
    GameCoreConfig = container.TryResolve<game::GameCoreConfig>();
    Ads = container.TryResolve<framework::IAds>();
    Analytics = container.TryResolve<framework::IAnalytics>();
}

void CustomSubLevelCompleteState::OnEnter() {
    const auto levels = GameConfig != nullptr ? GameConfig->GetLevelsConfig() : nullptr;
    const int count =
        levels != nullptr
            ? static_cast<int>(
                  levels->GetLevelConfig(User->Data().CurrentLevelIndex.Value()).SubLevels.size())
            : 0;
    // With 3 sub-levels, a CurrentSubLevel of 1 or 2 asks for the ad, while 3 equals the count and
    // goes straight on.
    if (count != User->Data().CurrentSubLevel.Value() && Ads != nullptr) {
        // The wait starts before the show call, so an ad that ends during that call is not missed.
        m_wait.Start(Ads, [this] { OnInterstitialAdClosed(); });
        if (Ads->ShowInterstitial("after_sublevel_completed")) {
            return;
        }
        // No ad came up, so the wait is dropped before the trigger below is set; otherwise both
        // could set it.
        m_wait.Stop();
    }
    SetTrigger(GameStateConstants::OnNext);
}

void CustomSubLevelCompleteState::OnInterstitialAdClosed() {
    SetTrigger(GameStateConstants::OnNext);
}

void CustomSubLevelCompleteState::OnExit() {
    m_wait.Stop();
}

} // namespace game
