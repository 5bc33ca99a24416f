#pragma once

#include "engine/core/Handle.h"
#include "rewards/result/ResultWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <string>

namespace engine {
class Text;
}

namespace rewards {

/// One value the level measured, written with its format.
class TargetParameterWidget : public ui::UiAnimatedWidgetOf<TargetParameterWidgetData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;

    engine::Handle<engine::Text> m_targetParameterValueText;
    std::string m_targetParameterValueFormat = "{0:0.00} CpS";
};

} // namespace rewards
