/*
 * Switches between a win group and a lose group from the result in the widget's data, each time it
 * is shown.
 */
#include "rewards/result/widgets/ResultTitleWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/RectTransform.h"
#include "rewards/result/ObjectActive.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultTitleWidget>("ResultTitleWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.ResultTitleWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields = engine::FieldRegistration<ResultTitleWidget>("ResultTitleWidget")
                         .Field("m_winGroupRectTransform", &ResultTitleWidget::m_winGroupRectTransform)
                         .Field("m_loseGroupRectTransform", &ResultTitleWidget::m_loseGroupRectTransform);

} // namespace

void ResultTitleWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    // Missing data counts as a loss. Both groups are then set from the same flag with opposite
    // values, so a show after a loss also switches off the win group left on by an earlier win.
    const bool isWin = Data() != nullptr && Data()->IsWin;
    SetObjectActive(m_winGroupRectTransform, isWin);
    SetObjectActive(m_loseGroupRectTransform, !isWin);
}

} // namespace rewards
