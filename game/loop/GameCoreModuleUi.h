#pragma once

#include "framework/modules/ModuleUi.h"
#include "game/loop/CustomGameCoreModule.h"

namespace ui {
class UIManager;
}

namespace game {

class BaseGameState;
class StateManagerProxy;

/// The game core's UI: opens the transition curtain and shows the in-level panel while a level runs.
class GameCoreModuleUi : public framework::ModuleUi<CustomGameCoreModule> {
public:
    /// The in-level panel and the transition curtain.
    static constexpr const char* GamePanelId = "d57116520a1b74982b6e6f20b9474047";
    static constexpr const char* TransactPanelId = "c49b849c140271949aa3f1bf38ee7b9f";

    void InitDebug() {}
    void OnLevelStart(BaseGameState& state);
    void OnSubLevelStart(BaseGameState& state);
    void OnLevelFail(BaseGameState& state);
    void OnLevelComplete(BaseGameState& state);
    void OnEnterBaseGameState(BaseGameState& state);
    void OnExitBaseGameState(BaseGameState& state);

protected:
    void InjectMembers(engine::DiContainer& container) override;
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;

    std::shared_ptr<StateManagerProxy> m_stateManager;
    std::shared_ptr<ui::UIManager> m_uiManager;

private:
    /// Ends the wait of an earlier level start for the panel to hide.
    std::shared_ptr<int> m_showWait;
};

} // namespace game
