#pragma once

#include "game/levels/zones/ZonesConfig.h"

namespace engine {
class Graphic;
}

namespace game {

/// Colours a UI graphic with its zone's cell gradient.
struct MaskableGraphicExt {
    /// The gradient of the zone that holds the level index; a level no zone holds leaves the graphic
    /// as it was.
    static void SetupBgGradient(engine::Graphic& graphic, int levelIndex, ZonesConfig& zonesConfig);
    /// The zone's gradient in the graphic's own material copy (made once per graphic, so strips set up
    /// again and again do not pile up copies).
    static void SetupBgGradient(engine::Graphic& graphic, const ZonesConfig::ZoneItem& zoneItem);
};

} // namespace game
