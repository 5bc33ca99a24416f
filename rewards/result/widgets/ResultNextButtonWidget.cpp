/*
 * Hooks a button while the widget is shown and hides the result panel on a press. The hook is set
 * in ShowWidget and dropped by whichever comes first, the press or HideWidget, so one show handles
 * one press.
 */
#include "rewards/result/widgets/ResultNextButtonWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultNextButtonWidget>("ResultNextButtonWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.ResultNextButtonWidget")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<ResultNextButtonWidget>("ResultNextButtonWidget")
                         .Field("m_nextButton", &ResultNextButtonWidget::m_nextButton);

} // namespace

void ResultNextButtonWidget::InjectDependencies(engine::DiContainer& container) {
    // The manager is optional: when it does not resolve, the handle stays empty and a press only
    // drops the hook.
    UiManager = container.TryResolve<ui::UIManager>().get();
}

void ResultNextButtonWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    m_nextClick.Hook(m_nextButton.Get(), [this] { OnNextButtonClicked(); });
}

void ResultNextButtonWidget::HideWidget(bool immediate) {
    m_nextClick.Reset();
    UiAnimatedWidget::HideWidget(immediate);
}

void ResultNextButtonWidget::OnNextButtonClicked() {
    // Dropped before the panel is hidden, so a further click in the meantime does not come back
    // here.
    m_nextClick.Reset();
    if (UiManager && UiManager->IsShow(ui::UIPanels::ResultPanel)) {
        UiManager->HidePanel(ui::UIPanels::ResultPanel);
    }
}

} // namespace rewards
