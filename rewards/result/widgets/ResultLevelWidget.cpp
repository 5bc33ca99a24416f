/*
 * Writes the level number into a text through a configurable format when the widget is shown.
 */
#include "rewards/result/widgets/ResultLevelWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Text.h"
#include "rewards/result/TextFormat.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultLevelWidget>("ResultLevelWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.ResultLevelWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields = engine::FieldRegistration<ResultLevelWidget>("ResultLevelWidget")
                         .Field("m_levelText", &ResultLevelWidget::m_levelText)
                         .Field("m_levelTextFormat", &ResultLevelWidget::m_levelTextFormat);

} // namespace

void ResultLevelWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    // The argument was moved into the base call, so the number is read through Data(). Without
    // data the text keeps what it last showed. With the default format, level 7 reads "Level 7".
    if (m_levelText && Data() != nullptr) {
        m_levelText->SetText(FormatText(m_levelTextFormat, static_cast<double>(Data()->LevelNumber)));
    }
}

} // namespace rewards
