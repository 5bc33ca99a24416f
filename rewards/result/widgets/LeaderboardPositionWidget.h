#pragma once

#include "engine/core/Handle.h"
#include "rewards/result/ResultWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace rewards {

/// The place on a leaderboard: a crown for the first place and the place's ordinal text.
class LeaderboardPositionWidget : public ui::UiAnimatedWidgetOf<LeaderboardPositionData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;

    engine::Handle<engine::Image> m_crownImage;
    engine::Handle<engine::Text> m_progressValueText;
    /// The format of place i + 1; places past the list show an empty text.
    std::vector<std::string> m_ordinalNumbers{"{0}st!", "{0}nd", "{0}rd", "{0}th"};
};

} // namespace rewards
