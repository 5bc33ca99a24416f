/*
 * Ties the start button to the completion of the running state for as long as the panel is shown.
 * ShowPanel subscribes the click and HidePanel removes it, with a handler id of 0 meaning that
 * nothing is subscribed. The injected services are optional, and a missing one drops only its own
 * step.
 */
#include "game/loop/MenuPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Button.h"
#include "framework/modules/ModulesController.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/IStateComplete.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<MenuPanel>("MenuPanel")
                       .FullName("Quarn.GameCore.UI.MenuPanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<MenuPanel>("MenuPanel").Field("m_startButton", &MenuPanel::m_startButton);

} // namespace

void MenuPanel::InjectDependencies(engine::DiContainer& container) {
    UiPanel::InjectDependencies(container);
    m_stateComplete = container.TryResolve<IStateComplete>();
    m_modulesController = container.TryResolve<framework::ModulesController>();
    m_gameCoreConfig = container.TryResolve<GameCoreConfig>();
}

void MenuPanel::ShowPanel(bool showInstance) {
    UiPanel::ShowPanel(showInstance);
    // The id check keeps a repeated show from adding a second handler. It also means that a button
    // turned off by a press comes back on only after HidePanel has reset the id.
    if (engine::Button* button = m_startButton.Get(); button != nullptr && m_startHandler == 0) {
        button->SetInteractable(true);
        m_startHandler = button->OnClick.Add([this] { OnStartGame(); });
    }
    if (Data() != nullptr && Data()->LevelCompleted && m_gameCoreConfig != nullptr &&
        m_gameCoreConfig->ShowRateUs && m_modulesController != nullptr) {
        m_modulesController->TryShowModule("RateUsModule");
    }
}

void MenuPanel::HidePanel(bool hideInstance) {
    if (engine::Button* button = m_startButton.Get(); button != nullptr && m_startHandler != 0) {
        button->OnClick.Remove(m_startHandler);
    }
    // Cleared even when the button is already gone, so the next ShowPanel can subscribe again.
    m_startHandler = 0;
    UiPanel::HidePanel(hideInstance);
}

void MenuPanel::OnStartGame() {
    // One press starts one level: the button stays off until the panel shows again.
    if (engine::Button* button = m_startButton.Get()) {
        button->SetInteractable(false);
    }
    if (m_stateComplete != nullptr) {
        m_stateComplete->OnStateComplete();
    }
}

} // namespace game
