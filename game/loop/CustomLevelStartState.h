#pragma once

#include "game/loop/LevelStartState.h"

namespace framework {
class GameDataModel;
}

namespace game {

/// The game's level start: the framework's steps, with the start reported once the level object is there
/// and only for a main fight level.
class CustomLevelStartState : public LevelStartState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void SetLevelParams() override;

protected:
    std::shared_ptr<framework::GameDataModel> GameDataModel;

private:
    /// Ends the wait for the level object of an earlier entry.
    std::shared_ptr<int> m_waitLifetime;
};

} // namespace game
