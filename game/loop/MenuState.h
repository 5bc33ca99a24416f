#pragma once

#include "game/loop/BaseGameState.h"

namespace ui {
class UIManager;
}

namespace game {

/// The framework's menu: shows the menu panel (with the next level behind it when configured) or, with
/// the menu off, completes at once.
class MenuState : public BaseGameState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnExit() override;
    void OnStateComplete() override;

protected:
    std::shared_ptr<ui::UIManager> UiManager;
};

} // namespace game
