#pragma once

#include "game/loop/InterstitialWait.h"
#include "game/loop/SubLevelCompleteState.h"

namespace framework {
class IAds;
class IAnalytics;
} // namespace framework

namespace game {

/// Between two sub-levels of a level: shows the interstitial "after_sublevel_completed" and moves on when
/// it has closed, failed or was not shown; after the last sub-level it moves on at once.
class CustomSubLevelCompleteState : public SubLevelCompleteState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnExit() override;
    void OnInterstitialAdClosed();

protected:
    std::shared_ptr<game::GameCoreConfig> GameCoreConfig;
    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<framework::IAnalytics> Analytics;

private:
    InterstitialWait m_wait;
};

} // namespace game
