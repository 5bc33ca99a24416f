/*
 * Shows the user's zone, the one after it and a row of cells for levels around the current one.
 * ShowWidget does the whole layout: it asks ZonesConfig for the zone of the current level, hands
 * both zones to their cells and lets StripWindow decide what each level cell carries. The widget
 * subscribes to nothing, so a level change shows up only when ShowWidget runs again, which
 * OnEnable sees to while m_showOnAwake is set.
 */
#include "game/levels/zones/ZonesWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/profile/User.h"
#include "game/levels/zones/StripWindow.h"
#include "game/levels/zones/ZonesConfig.h"
#include "game/levels/zones/ZonesWidgetLevelCell.h"
#include "game/levels/zones/ZonesWidgetZoneCell.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<ZonesWidget>("ZonesWidget")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<ZonesWidget>("ZonesWidget")
                         .Field("m_showOnAwake", &ZonesWidget::m_showOnAwake)
                         .Field("m_zonesWidgetZoneCellCurrent", &ZonesWidget::m_zonesWidgetZoneCellCurrent)
                         .Field("m_zonesWidgetZoneCellNext", &ZonesWidget::m_zonesWidgetZoneCellNext)
                         .Field("m_zonesWidgetLevelCells", &ZonesWidget::m_zonesWidgetLevelCells);

} // namespace

void ZonesWidget::InjectDependencies(engine::DiContainer& container) {
    m_user = container.TryResolve<framework::User>();
    m_zonesConfig = container.TryResolve<ZonesConfig>();
}

void ZonesWidget::OnEnable() {
    // Laid out again whenever its panel turns it on, so a kept panel never shows an old level.
    if (m_showOnAwake) {
        ShowWidget(nullptr, true);
    }
}

void ZonesWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) {
    ui::UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    // Returning here, or on a null zone below, leaves the cells as they were.
    if (m_user == nullptr || m_zonesConfig == nullptr) {
        return;
    }
    const int current = m_user->Data().CurrentLevelIndex.Value();
    ZonesConfig::ZoneItem* zone = m_zonesConfig->GetZoneItem(current);
    if (zone == nullptr) {
        return;
    }
    const int levels =
        zone->IsEndless ? current + ZonesConfig::ENDLESS_LEVELS_COUNT_OFFSET : zone->LevelsCount;
    // MinLevelIndex is 0-based and was just written by GetZoneItem, while cell numbers are
    // 1-based. A zone of 8 levels starting at index 5 gives first 6 and last 13.
    const int first = zone->MinLevelIndex + 1;
    if (ZonesWidgetZoneCell* cell = m_zonesWidgetZoneCellCurrent.Get()) {
        cell->Setup(*zone, 0);
    }
    if (ZonesWidgetZoneCell* cell = m_zonesWidgetZoneCellNext.Get()) {
        // With a single zone the next one wraps to this same item and its stored range is written
        // again, so the range for the level cells is worked out beforehand.
        if (const ZonesConfig::ZoneItem* next = m_zonesConfig->GetNextZoneItem(zone)) {
            cell->Setup(*next, 1);
        }
    }
    const auto cells = StripWindow::Layout(static_cast<int>(m_zonesWidgetLevelCells.size()), first,
                                           first + levels - 1, current + 1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ZonesWidgetLevelCell* cell = m_zonesWidgetLevelCells[i].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->GetGameObject().SetActive(cells[i].kind != StripWindow::CellKind::Hidden);
        if (cells[i].kind == StripWindow::CellKind::Number) {
            // Setup takes a 1-based level number but the 0-based current index.
            cell->Setup(cells[i].number, current);
        } else if (cells[i].kind == StripWindow::CellKind::Dots) {
            cell->SetupDots(cells[i].number, current);
        }
    }
}

} // namespace game
