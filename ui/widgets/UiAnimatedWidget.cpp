/*
 * Keeps the shown flag and the untyped data of a widget, and passes each show or hide to its panel
 * animator. Subclasses extend both calls and use Describe to name themselves in log messages.
 */
#include "ui/widgets/UiAnimatedWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "ui/panels/UIPanel.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<UiAnimatedWidget>("UiAnimatedWidget")
                       .FullName("Quarn.Core.Ui.Widgets.UiAnimatedWidget")
                       .Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<UiAnimatedWidget>("UiAnimatedWidget")
                         .Field("m_uiPanelAnimator", &UiAnimatedWidget::m_uiPanelAnimator);
} // namespace

void UiAnimatedWidget::ShowWidget(std::shared_ptr<UIPanelData> widgetData, bool immediate) {
    m_isShowed.SetValue(true);
    m_baseData = std::move(widgetData);
    m_uiPanelAnimator.PlayShow(immediate);
}

void UiAnimatedWidget::HideWidget(bool immediate) {
    m_uiPanelAnimator.PlayHide(immediate);
    // The data is released and the flag cleared as soon as PlayHide returns; IsShowed does not
    // report the end of an animation.
    m_baseData.reset();
    m_isShowed.SetValue(false);
}

std::string UiAnimatedWidget::Describe(const char* className) const {
    // The panel part is added only when a parent panel is found, for example "LevelWidget on
    // 'Caption' (panel 'Menu')".
    const UIPanel* panel = GetComponentInParent<UIPanel>(true);
    return std::string(className) + " on '" + GetGameObject().Name() + "'" +
           (panel != nullptr ? " (panel '" + panel->PanelId() + "')" : std::string());
}

} // namespace ui
