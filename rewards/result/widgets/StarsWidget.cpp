/*
 * Sizes a row of stars to the level's total, lays it out on its curve and then plays the earned
 * ones. The stars are triggered by index, either staggered by a growing delay or all at once when
 * the data asks for no animation.
 */
#include "rewards/result/widgets/StarsWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "rewards/result/widgets/UIStarElement.h"
#include "ui/layout/TransformExtension.h"
#include "ui/layout/UICurveLayoutGroup.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<StarsWidget>("StarsWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.StarsWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields = engine::FieldRegistration<StarsWidget>("StarsWidget")
                         .Field("m_uiCurveLayoutGroup", &StarsWidget::m_uiCurveLayoutGroup)
                         .Field("m_animationStarsDelay", &StarsWidget::m_animationStarsDelay)
                         .Field("m_animationStarDelay", &StarsWidget::m_animationStarDelay);

} // namespace

void StarsWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    if (!m_uiCurveLayoutGroup || Data() == nullptr) {
        return;
    }
    engine::Transform& stars = m_uiCurveLayoutGroup->GetTransform();
    ui::TransformExtension::SetChildrenCount(stars, Data()->AllStarsCount);
    // The layout comes after the child count is set, so that it places the stars now in use.
    m_uiCurveLayoutGroup->UpdateLayout();
    const std::vector<UIStarElement*> shown = ui::TransformExtension::GetActiveChildren<UIStarElement>(stars);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (static_cast<int>(index) >= Data()->ActiveStarsCount) {
            continue;
        }
        if (Data()->IsAnimate) {
            // With the defaults and two of three stars earned, star 0 starts after 0.5 s and star
            // 1 after 0.7 s; star 2 is passed over by the check above.
            shown[index]->Show(m_animationStarsDelay + m_animationStarDelay * static_cast<float>(index));
        } else {
            shown[index]->ShowForce();
        }
    }
}

} // namespace rewards
