#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <memory>
#include <vector>

namespace framework {
class User;
}

namespace game {

class ZonesConfig;
class ZonesWidgetLevelCell;
class ZonesWidgetZoneCell;

/// The home panel's zone strip: the current and the next zone, and a row of level cells around the
/// current level.
class ZonesWidget : public ui::UiAnimatedWidget, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) override;

    bool m_showOnAwake = true;
    engine::Handle<ZonesWidgetZoneCell> m_zonesWidgetZoneCellCurrent;
    engine::Handle<ZonesWidgetZoneCell> m_zonesWidgetZoneCellNext;
    std::vector<engine::Handle<ZonesWidgetLevelCell>> m_zonesWidgetLevelCells;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<ZonesConfig> m_zonesConfig;
};

} // namespace game
