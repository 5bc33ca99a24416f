#pragma once

#include "game/loop/SubLevelStartState.h"

namespace framework {
class GameDataModel;
class IAnalytics;
} // namespace framework

namespace game {

/// The sub-level start of the game: reports the sub-level's start, win and loss.
class CustomSubLevelStartState : public SubLevelStartState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnLevelComplete() override;
    void OnLevelFail() override;

protected:
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<framework::GameDataModel> GameDataModel;

private:
    void Track(const char* eventName, bool fightLevelOnly);
};

} // namespace game
