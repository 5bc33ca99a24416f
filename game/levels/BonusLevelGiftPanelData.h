#pragma once

#include "framework/modules/UIPanelData.h"

#include <memory>

namespace game {

class PersonSkinShopItemConfig;

/// What the gift panel after a bonus level offers: a person skin the player does not own yet, with its
/// weapon sets, or none for a pile of coins. The bonus level fills it when it ends.
class BonusLevelGiftPanelData : public framework::UIPanelData {
public:
    std::shared_ptr<PersonSkinShopItemConfig> personShopItemsConfig;
};

/// A level object that ends with a gift (the bonus level): the result screen shows the gift panel with
/// its data.
class IBonusLevelGift {
public:
    virtual ~IBonusLevelGift() = default;
    virtual std::shared_ptr<BonusLevelGiftPanelData> GiftPanelData() const = 0;
};

} // namespace game
