/*
 * Goes from level index to coloured graphic in two steps: the first overload looks up the zone,
 * the second hands its CellBgGradient and the graphic's material to MaterialExtension. StripCell
 * already has a zone and calls the second directly.
 */
#include "game/levels/zones/MaskableGraphicExt.h"

#include "engine/ui/Graphic.h"
#include "game/levels/zones/MaterialExtension.h"

namespace game {

void MaskableGraphicExt::SetupBgGradient(engine::Graphic& graphic, int levelIndex, ZonesConfig& zonesConfig) {
    if (const ZonesConfig::ZoneItem* zone = zonesConfig.GetZoneItem(levelIndex)) {
        SetupBgGradient(graphic, *zone);
    }
}

void MaskableGraphicExt::SetupBgGradient(engine::Graphic& graphic, const ZonesConfig::ZoneItem& zoneItem) {
    MaterialExtension::SetGradient(*graphic.GetMaterial(), zoneItem.CellBgGradient);
}

} // namespace game
