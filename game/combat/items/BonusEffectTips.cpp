/*
 * Fills the badge and background tables from a config's fields. References are read straight into
 * their members, while tints arrive as text and are parsed one by one, with rows kept in file
 * order because users index them by rarity or icon count.
 */
#include "game/combat/items/BonusEffectTips.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<BonusEffectTips>("BonusEffectTips")
                       .FullName("ProjectAssets.Scripts.Configs.BonusEffectTips")
                       .Base<engine::ConfigAsset>();

} // namespace

void BonusEffectTips::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_gameBackgroundSprites", m_gameBackgroundSprites);
    context.ReadField(fields, "m_shopBackgroundSprites", m_shopBackgroundSprites);
    context.ReadField(fields, "m_bonusEffectSizes", m_bonusEffectSizes);
    context.ReadField(fields, "m_bonusEffect", m_bonusEffect);
    std::vector<std::string> colors;
    // The old tints are dropped only once the new list has been read; otherwise they stay.
    if (context.ReadField(fields, "m_bonusEffectColors", colors)) {
        m_bonusEffectColors.clear();
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const std::optional<engine::Color> color = engine::Color::FromHex(colors[i]);
            if (!color) {
                context.FieldError("m_bonusEffectColors/" + std::to_string(i),
                                   "must be a colour like #RRGGBBAA");
            }
            // A text that fails to parse still takes up a row, as white. Skipping it would shift
            // later tints: with row 1 bad, row 2 must remain Legend's.
            m_bonusEffectColors.push_back(color.value_or(engine::Color::White));
        }
    }
    context.ReadField(fields, "m_specific", m_specific);
    context.ReadField(fields, "m_icoRandom", m_icoRandom);
}

} // namespace game
