#pragma once

#include "engine/core/Handle.h"
#include "game/loop/ResultTitleWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

namespace engine {
class RectTransform;
}

namespace rewards {

/// The result panel's title: the win group after a won level, the lose group after a lost one.
class ResultTitleWidget : public ui::UiAnimatedWidgetOf<game::ResultTitleWidgetData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;

    engine::Handle<engine::RectTransform> m_winGroupRectTransform;
    engine::Handle<engine::RectTransform> m_loseGroupRectTransform;
};

} // namespace rewards
