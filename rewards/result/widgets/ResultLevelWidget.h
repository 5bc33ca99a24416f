#pragma once

#include "engine/core/Handle.h"
#include "rewards/result/ResultWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <string>

namespace engine {
class Text;
}

namespace rewards {

/// The number of the level just played ("Level 7").
class ResultLevelWidget : public ui::UiAnimatedWidgetOf<ResultLevelWidgetData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;

    engine::Handle<engine::Text> m_levelText;
    /// Filled with the level number.
    std::string m_levelTextFormat = "Level {0}";
};

} // namespace rewards
