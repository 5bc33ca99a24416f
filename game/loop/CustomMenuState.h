#pragma once

#include "game/loop/MenuState.h"

namespace framework {
class GameDataModel;
}

namespace game {

/// The game's home screen: the framework's menu, except that a new player at level index 0 starts the
/// first level at once, and the first sub-level after the menu is marked for the level object.
class CustomMenuState : public MenuState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;

protected:
    std::shared_ptr<framework::GameDataModel> GameDataModel;
};

} // namespace game
