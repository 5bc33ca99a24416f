#pragma once

#include "engine/core/Handle.h"
#include "game/loop/MenuPanelData.h"
#include "ui/panels/UiPanel.h"

namespace engine {
class Button;
}
namespace framework {
class ModulesController;
}

namespace game {

class GameCoreConfig;
class IStateComplete;

/// The plain home panel: its start button completes the menu state. After a completed level it may offer
/// the rate-us module.
class MenuPanel : public ui::UiPanel<MenuPanelData> {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;
    /// The start button.
    void OnStartGame();

    engine::Handle<engine::Button> m_startButton;

protected:
    std::shared_ptr<IStateComplete> m_stateComplete;
    std::shared_ptr<framework::ModulesController> m_modulesController;
    std::shared_ptr<GameCoreConfig> m_gameCoreConfig;

private:
    engine::EventHandlerId m_startHandler = 0;
};

} // namespace game
