#pragma once

#include "game/loop/BaseGameState.h"

namespace framework {
class IAnalytics;
}

namespace game {

/// The framework's level start: clears the last outcome, counts the attempt, sets the level's parameters
/// and moves to the first sub-level.
class LevelStartState : public BaseGameState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    virtual void SetLevelParams();

protected:
    /// The level's number, first sub-level and the graph's "sublevels" and "restarts", saved.
    void ApplyLevelParams();

    std::shared_ptr<framework::IAnalytics> Analytics;
};

} // namespace game
