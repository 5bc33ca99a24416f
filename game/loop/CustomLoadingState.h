#pragma once

#include "game/loop/BaseGameState.h"
#include "game/loop/ILoadingState.h"

namespace framework {
class IAds;
class IAnalytics;
} // namespace framework

namespace game {

/// The entry state: clears the interstitial timer, starts the profile at the level's first sub-level and
/// loads it ahead, then moves to the menu. Once left, the app's loading screen may go.
class CustomLoadingState : public BaseGameState, public ILoadingState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnExit() override;
    bool IsComplete() const override { return m_isComplete; }

protected:
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<framework::IAds> Ads;

private:
    bool m_isComplete = false;
};

} // namespace game
