#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/SignalBus.h"
#include "game/loop/MenuPanelData.h"
#include "ui/panels/UiPanel.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace framework {
class GameDataModel;
class ModulesController;
class User;
} // namespace framework

namespace ui {
class ButtonWidget;
class TransactPanel;
} // namespace ui

namespace game {

class GameCoreConfig;
class IStateComplete;
class StatsManager;

/// The home screen over the next level: the start button ends the menu state once; the shop, fortune
/// wheel and timed event buttons open their modules (those without a module stay hidden), the settings
/// button the publisher's settings; it shows the coin counter and the zones strip, and after a completed
/// level it may offer rate-us.
class CustomMenuPanel : public ui::UiPanel<MenuPanelData> {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    /// The start button: only while it is interactable.
    void OnStartGame();
    /// The timed event button was pressed.
    void OnGameEventClick();
    bool ButtonsInteractable() const;

    engine::Handle<StatsManager> m_statsManager;
    engine::Handle<ui::ButtonWidget> m_shopButtonWidget;
    engine::Handle<ui::ButtonWidget> m_fortuneWheelButtonWidget;
    engine::Handle<ui::ButtonWidget> m_gameEventButtonWidget;
    engine::Handle<engine::GameObject> m_zonesWidget;
    engine::Handle<engine::Button> m_settingButton;
    engine::Handle<ui::ButtonWidget> m_startButtonWidget;
    bool m_isShowRateUs = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowRoutine();
    void FinishShow(bool fightLevel);
    /// Labels the fight level's persons with their names while the panel shows.
    void SetupPersonLabels();
    void OnTransactOpenAnimationFinished(ui::TransactPanel& transact);
    void TryShowRateUs();
    void ShowCoinsPanel();
    /// While the home screen is up the coin counter is its own: a hide that a screen going away behind it
    /// asks for (the result screen's coin widget as it switches off) is cancelled.
    void KeepCoinsPanel(bool keep);
    void SetButtonsInteractable(bool interactable);
    int CurrentLevelIndex() const;

    std::shared_ptr<framework::GameDataModel> GameDataModel;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<IStateComplete> m_stateComplete;
    std::shared_ptr<framework::ModulesController> m_modulesController;
    std::shared_ptr<GameCoreConfig> m_gameCoreConfig;

    engine::RoutineHandle m_showRoutine;
    engine::EventHandlerId m_startListener = 0;
    engine::EventHandlerId m_settingListener = 0;
    engine::EventHandlerId m_shopListener = 0;
    engine::EventHandlerId m_wheelListener = 0;
    engine::EventHandlerId m_eventListener = 0;
    engine::EventHandlerId m_transactListener = 0;
    engine::SignalSubscription m_coinsHideSubscription = 0;
    engine::Handle<ui::TransactPanel> m_transact;
};

} // namespace game
