/*
 * Turns a leaderboard position into a crown and an ordinal text on each show. The position picks
 * its own format from the list, and a missing or unlisted one clears the text.
 */
#include "rewards/result/widgets/LeaderboardPositionWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/result/ObjectActive.h"
#include "rewards/result/TextFormat.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<LeaderboardPositionWidget>("LeaderboardPositionWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.LeaderboardPositionWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields = engine::FieldRegistration<LeaderboardPositionWidget>("LeaderboardPositionWidget")
                         .Field("m_crownImage", &LeaderboardPositionWidget::m_crownImage)
                         .Field("m_progressValueText", &LeaderboardPositionWidget::m_progressValueText)
                         .Field("m_ordinalNumbers", &LeaderboardPositionWidget::m_ordinalNumbers);

} // namespace

void LeaderboardPositionWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    // Position 0 stands for no data: no crown and an empty text.
    const int position = Data() != nullptr ? Data()->Position : 0;
    SetObjectActive(m_crownImage, position == 1);
    if (!m_progressValueText) {
        return;
    }
    // The lower bound is tested first, so the subtraction gives no negative index. With the
    // default four formats, place 1 uses entry 0 and reads "1st!", place 4 uses entry 3, and place
    // 5 fails 4 < 4 and gets an empty text.
    const bool listed = position >= 1 && static_cast<std::size_t>(position - 1) < m_ordinalNumbers.size();
    m_progressValueText->SetText(listed ? FormatText(m_ordinalNumbers[static_cast<std::size_t>(position - 1)],
                                                     static_cast<double>(position))
                                        : std::string());
}

} // namespace rewards
