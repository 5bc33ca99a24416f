#pragma once

#include "game/loop/LevelEndState.h"

namespace framework {
class IAnalytics;
}

namespace game {

class ILevelCompleteListener;

/// The framework's level completion: advances the level index, saves, loads the next level ahead, reports
/// and shows the result screen (the menu at once when it is refused).
class LevelCompleteState : public LevelEndState {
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
    std::shared_ptr<ILevelCompleteListener> CompleteListener;
};

} // namespace game
