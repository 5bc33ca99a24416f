#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/levels/zones/ZonesConfig.h"

namespace engine {
class Image;
}

namespace game {

/// A zone's cell of the zone strip: its gradient and its icon.
class ZonesWidgetZoneCell : public engine::Behaviour {
public:
    /// indexSprite 0 takes the zone's first icon, 1 its second.
    void Setup(const ZonesConfig::ZoneItem& zoneItem, int indexSprite);

    engine::Handle<engine::Image> m_bgImage;
    engine::Handle<engine::Image> m_iconImage;
};

} // namespace game
