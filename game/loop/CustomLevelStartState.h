#pragma once

#include "game/loop/BaseGameState.h"

namespace framework {
class GameDataModel;
class IAnalytics;
} // namespace framework

namespace game {

/// Starts a level: clears the last outcome, counts the attempt, resets the sub-level, saves, sets the
/// graph's "sublevels" and "restarts", and once the level object is there reports the start.
class CustomLevelStartState : public BaseGameState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    virtual void SetLevelParams();

protected:
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<framework::GameDataModel> GameDataModel;

private:
    /// Ends the wait for the level object of an earlier entry.
    std::shared_ptr<int> m_waitLifetime;
};

} // namespace game
