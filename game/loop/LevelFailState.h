#pragma once

#include "game/loop/LevelEndState.h"

namespace framework {
class IAnalytics;
}

namespace game {

/// The framework's level failure: stamps the outcome with the restarts left, shows the result screen and
/// counts a restart it still allowed.
class LevelFailState : public LevelEndState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void PreConfigurateSessionData(SessionArgs& sessionArgs) override;
    void OnEnter() override;
    void OnStateComplete() override;
    void OnLevelRestart() override;
    void OnReturnToMenu() override;
    virtual void OnTrackEvent();

protected:
    std::shared_ptr<framework::IAnalytics> Analytics;
};

} // namespace game
