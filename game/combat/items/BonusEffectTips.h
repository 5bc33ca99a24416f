#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/math/Color.h"

#include <vector>

namespace game {

/// The sprite and colour tables of rarity backgrounds and bonus-effect badges. Tables "by rarity" hold
/// one row per rarity value (Common 0, Special 1, Legend 2, Epic 3).
class BonusEffectTips : public engine::ConfigAsset {
public:
    const std::vector<engine::AssetReference>& GameBackgroundSprites() const {
        return m_gameBackgroundSprites;
    }
    /// Backgrounds of shop cells and weapon-choice buttons, by rarity.
    const std::vector<engine::AssetReference>& ShopBackgroundSprites() const {
        return m_shopBackgroundSprites;
    }
    /// Badge frames: [0] for one icon, [1] for two.
    const std::vector<engine::AssetReference>& BonusEffectSizes() const { return m_bonusEffectSizes; }
    /// Badge icons: [0] breaks shields, [1] breaks swords.
    const std::vector<engine::AssetReference>& BonusEffect() const { return m_bonusEffect; }
    /// Badge frame tints, by rarity.
    const std::vector<engine::Color>& BonusEffectColors() const { return m_bonusEffectColors; }
    /// The badge of a weapon-choice slot that offers one specific set for an ad.
    const engine::AssetReference& Specific() const { return m_specific; }
    /// Second backgrounds of a weapon-choice button that draws at random, by rarity.
    const std::vector<engine::AssetReference>& IcoRandom() const { return m_icoRandom; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::vector<engine::AssetReference> m_gameBackgroundSprites;
    std::vector<engine::AssetReference> m_shopBackgroundSprites;
    std::vector<engine::AssetReference> m_bonusEffectSizes;
    std::vector<engine::AssetReference> m_bonusEffect;
    std::vector<engine::Color> m_bonusEffectColors;
    engine::AssetReference m_specific;
    std::vector<engine::AssetReference> m_icoRandom;
};

} // namespace game
