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
    /// The menu panel's id.
    static constexpr const char* MenuPanelId = "d4876a922262b4097803be66e6f555fa";

    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnExit() override;
    void OnStateComplete() override;

protected:
    /// Shows the menu panel, and the level to play behind it when configured.
    void ShowMenu(bool levelCompleted);

    std::shared_ptr<ui::UIManager> UiManager;

private:
    bool m_showedPanel = false;
};

} // namespace game
