/*
 * Writes one measured value into a text through a configurable format when the widget is shown.
 */
#include "rewards/result/widgets/TargetParameterWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Text.h"
#include "rewards/result/TextFormat.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<TargetParameterWidget>("TargetParameterWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.TargetParameterWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields =
    engine::FieldRegistration<TargetParameterWidget>("TargetParameterWidget")
        .Field("m_targetParameterValueText", &TargetParameterWidget::m_targetParameterValueText)
        .Field("m_targetParameterValueFormat", &TargetParameterWidget::m_targetParameterValueFormat);

} // namespace

void TargetParameterWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    // Without a text or data nothing is written and the old text stays. The value is widened to
    // double for FormatText; with the default format, which asks for two decimals, 3.5 reads "3.50
    // CpS".
    if (m_targetParameterValueText && Data() != nullptr) {
        m_targetParameterValueText->SetText(
            FormatText(m_targetParameterValueFormat, static_cast<double>(Data()->TargetParameterValue)));
    }
}

} // namespace rewards
