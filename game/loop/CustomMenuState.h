#pragma once

#include "game/loop/BaseGameState.h"

namespace framework {
class GameDataModel;
}
namespace ui {
class UIManager;
}

namespace game {

/// The home screen: shows the home panel with the next level behind it, or, with the menu off or for a
/// new player at level index 0, completes at once. The panel's start button completes it.
class CustomMenuState : public BaseGameState {
public:
    /// The home panel's id.
    static constexpr const char* MenuPanelId = "d4876a922262b4097803be66e6f555fa";

    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnExit() override;
    void OnStateComplete() override;

protected:
    std::shared_ptr<ui::UIManager> UiManager;
    std::shared_ptr<framework::GameDataModel> GameDataModel;

private:
    bool m_showedPanel = false;
};

} // namespace game
