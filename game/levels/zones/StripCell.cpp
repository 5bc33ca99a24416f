/*
 * Decides how a strip cell looks. SetupCell gets a flag from the level number and the player's
 * index through FlagOf, and the flag then picks the background, whether it takes the zone
 * gradient, and the text colour. The flag is returned so that a derived cell, such as
 * SubLevelCell, can drive its animator from it.
 */
#include "game/levels/zones/StripCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/zones/MaskableGraphicExt.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<StripCell>("StripCell")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<StripCell>("StripCell")
                         .Field("m_prevLevelBgImage", &StripCell::m_prevLevelBgImage)
                         .Field("m_currentLevelBgImage", &StripCell::m_currentLevelBgImage)
                         .Field("m_nextLevelBgImage", &StripCell::m_nextLevelBgImage)
                         .Field("m_levelText", &StripCell::m_levelText)
                         .Field("m_levelTextColorDefault", &StripCell::m_levelTextColorDefault)
                         .Field("m_levelTextColorNext", &StripCell::m_levelTextColorNext);

// Accepts null, so a cell may lack some of its backgrounds.
void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetGameObject().SetActive(shown);
    }
}

} // namespace

void StripCell::InjectDependencies(engine::DiContainer& container) {
    m_zonesConfig = container.TryResolve<ZonesConfig>();
}

// Level numbers count from 1 and the index from 0, so one is added before comparing: with index 4,
// number 4 is Prev, 5 is Current and 6 is Next.
StripCell::Flag StripCell::FlagOf(int levelNumber, int currentUserIndex) {
    return levelNumber < currentUserIndex + 1    ? Flag::Prev
           : levelNumber == currentUserIndex + 1 ? Flag::Current
                                                 : Flag::Next;
}

StripCell::Flag StripCell::SetupCell(int levelNumber, int currentUserIndex, const std::string& text) {
    // A cell can be set up again, so all backgrounds go off first; otherwise one from an earlier
    // flag would stay visible beside the new one.
    SetShown(m_prevLevelBgImage.Get(), false);
    SetShown(m_currentLevelBgImage.Get(), false);
    SetShown(m_nextLevelBgImage.Get(), false);
    const Flag flag = FlagOf(levelNumber, currentUserIndex);
    engine::Image* background = flag == Flag::Prev      ? m_prevLevelBgImage.Get()
                                : flag == Flag::Current ? m_currentLevelBgImage.Get()
                                                        : m_nextLevelBgImage.Get();
    // A Next background keeps the look it has, and so do the other two when there is no config or
    // no current zone.
    if (background != nullptr && flag != Flag::Next && m_zonesConfig != nullptr) {
        // The strip stands for the level being played, so its zone colours the cells.
        if (const ZonesConfig::ZoneItem* zone = m_zonesConfig->CurrentZoneItem()) {
            MaskableGraphicExt::SetupBgGradient(*background, *zone);
        }
    }
    SetShown(background, true);
    if (engine::Text* label = m_levelText.Get()) {
        label->SetColor(flag == Flag::Next ? m_levelTextColorNext : m_levelTextColorDefault);
        label->SetText(text);
    }
    return flag;
}

} // namespace game
