/*
 * Writes the player's level into a caption each time the widget is shown. The number comes from
 * the injected IPlayerLevel and is read at that moment, so a later level change appears only at
 * the next ShowWidget.
 */
#include "ui/widgets/LevelWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "ui/utils/TextLabels.h"
#include "ui/widgets/IPlayerLevel.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<LevelWidget>("LevelWidget")
                       .Base<UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<LevelWidget>("LevelWidget").Field("m_levelText", &LevelWidget::m_levelText);
} // namespace

void LevelWidget::InjectDependencies(engine::DiContainer& container) {
    m_user = container.TryResolve<IPlayerLevel>();
}

void LevelWidget::ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    if (!m_user) {
        engine::Log::Error(Describe("LevelWidget") + ": no player level is bound; the caption stays");
        return;
    }
    // The index counts from 0 and the caption from 1: index 0 shows "关卡 1".
    SetTextOf(m_levelText, "关卡 " + std::to_string(m_user->CurrentLevelIndex() + 1));
}

} // namespace ui
