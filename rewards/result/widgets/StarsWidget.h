#pragma once

#include "engine/core/Handle.h"
#include "rewards/result/ResultWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

namespace ui {
class UICurveLayoutGroup;
}

namespace rewards {

/// Stars on a curve: as many as the level has, the earned ones played in one after another.
class StarsWidget : public ui::UiAnimatedWidgetOf<StarsWidgetData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;

    /// The curve whose first child is the star template.
    engine::Handle<ui::UICurveLayoutGroup> m_uiCurveLayoutGroup;
    float m_animationStarsDelay = 0.5f;
    float m_animationStarDelay = 0.2f;
};

} // namespace rewards
