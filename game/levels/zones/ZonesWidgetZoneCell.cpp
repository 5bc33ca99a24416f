/*
 * Paints a zone's cell from a ZoneItem: the background through MaskableGraphicExt and the icon
 * from one of the zone's two sprites. Either image may be missing and is then skipped.
 */
#include "game/levels/zones/ZonesWidgetZoneCell.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "game/levels/zones/MaskableGraphicExt.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<ZonesWidgetZoneCell>("ZonesWidgetZoneCell").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<ZonesWidgetZoneCell>("ZonesWidgetZoneCell")
                         .Field("m_bgImage", &ZonesWidgetZoneCell::m_bgImage)
                         .Field("m_iconImage", &ZonesWidgetZoneCell::m_iconImage);

} // namespace

void ZonesWidgetZoneCell::Setup(const ZonesConfig::ZoneItem& zoneItem, int indexSprite) {
    if (engine::Image* background = m_bgImage.Get()) {
        MaskableGraphicExt::SetupBgGradient(*background, zoneItem);
    }
    if (engine::Image* icon = m_iconImage.Get()) {
        // ZonesWidget passes 0 for the current zone and 1 for the next; any value other than 0
        // picks NextIconSprite.
        icon->SetSprite(indexSprite == 0 ? zoneItem.PrevIconSprite : zoneItem.NextIconSprite,
                        icon->SpriteSize());
        // Comes after SetSprite so that the size follows the new sprite.
        icon->SetNativeSize();
    }
}

} // namespace game
