#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/combat/items/BonusEffectTips.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"

#include <vector>

namespace game {

/// The rarity background and bonus-effect badge of a weapon set, as shop cells and weapon-choice buttons
/// show them: the background takes the rarity's sprite, the badge frame the icon count's sprite tinted by
/// rarity, and the first one or two icon slots the effect's icons (shield first).
struct BonusEffectBadge {
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> badge;
    std::vector<engine::Handle<engine::Image>> icons;

    /// Shows the badge of the set. A rarity without a background row leaves the badge hidden and the
    /// background as it was; an unknown effect or a missing table row is logged, naming the caller, and
    /// that part stays hidden or untinted instead of reading past its table.
    void Apply(const WeaponSetShopItemConfig& set, const BonusEffectTips& tips, const char* caller) const;
    /// Hides the badge.
    void Hide() const;
};

/// Shows the referenced sprite in the image at the image's current sprite size.
void SetImageSprite(engine::Image& image, const engine::AssetReference& sprite);

} // namespace game
