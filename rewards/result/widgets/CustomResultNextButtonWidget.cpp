/*
 * Shows one of two buttons by the level's outcome and, on a press, leaves the result panel through
 * a curtain exit. ShowWidget drops old listeners, switches both buttons off and then hooks up and
 * shows the one that fits. Both click methods end in LeaveThrough, which starts the one shared
 * exit, and the exit's callback hides the panel. HideWidget stops an exit still under way and
 * drops the listeners.
 */
#include "rewards/result/widgets/CustomResultNextButtonWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "rewards/result/ObjectActive.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"
#include "ui/widgets/ButtonWidget.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<CustomResultNextButtonWidget>("CustomResultNextButtonWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.CustomResultNextButtonWidget")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<CustomResultNextButtonWidget>("CustomResultNextButtonWidget")
                         .Field("m_nextButtonWidget", &CustomResultNextButtonWidget::m_nextButtonWidget)
                         .Field("m_againButtonWidget", &CustomResultNextButtonWidget::m_againButtonWidget);

} // namespace

void CustomResultNextButtonWidget::InjectDependencies(engine::DiContainer& container) {
    UiManager = container.TryResolve<ui::UIManager>().get();
}

void CustomResultNextButtonWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    // Showing twice with no hide between would otherwise add a second listener and lose the id of
    // the first.
    RemoveListeners();
    SetObjectActive(m_nextButtonWidget, false);
    SetObjectActive(m_againButtonWidget, false);
    // Missing data counts as a loss, so the again button is picked.
    const bool isWin = Data() != nullptr && Data()->IsWin;
    const engine::Handle<ui::ButtonWidget>& button = isWin ? m_nextButtonWidget : m_againButtonWidget;
    if (!button) {
        return;
    }
    if (isWin) {
        m_nextListener = button->AddListener([this] { OnNextButtonClicked(); });
    } else {
        m_againListener = button->AddListener([this] { OnAgainButtonClicked(); });
    }
    SetObjectActive(button, true);
    button->ShowWidget(nullptr, false);
}

void CustomResultNextButtonWidget::HideWidget(bool immediate) {
    // Stopped first, so that a pending exit does not go on to hide the result panel after this
    // widget is gone.
    m_curtainExit.Kill();
    RemoveListeners();
    UiAnimatedWidgetOf::HideWidget(immediate);
}

void CustomResultNextButtonWidget::OnNextButtonClicked() {
    LeaveThrough(m_nextButtonWidget);
}

void CustomResultNextButtonWidget::OnAgainButtonClicked() {
    LeaveThrough(m_againButtonWidget);
}

void CustomResultNextButtonWidget::LeaveThrough(const engine::Handle<ui::ButtonWidget>& button) {
    // The exit is shared by both buttons, so a press during a running exit is ignored.
    if (m_curtainExit.IsRunning()) {
        return;
    }
    if (button) {
        button->SetInteractable(false);
    }
    m_curtainExit.Start(UiManager.Get(), [this] {
        RemoveListeners();
        // The panel may have been hidden by other means while the exit ran.
        if (UiManager && UiManager->IsShow(ui::UIPanels::ResultPanel)) {
            UiManager->HidePanel(ui::UIPanels::ResultPanel);
        }
    });
}

void CustomResultNextButtonWidget::RemoveListeners() {
    // An id of 0 stands for no listener. Both ids are zeroed below, so a repeated call removes
    // nothing.
    if (m_nextButtonWidget && m_nextListener != 0) {
        m_nextButtonWidget->RemoveListener(m_nextListener);
    }
    if (m_againButtonWidget && m_againListener != 0) {
        m_againButtonWidget->RemoveListener(m_againListener);
    }
    m_nextListener = 0;
    m_againListener = 0;
}

} // namespace rewards
