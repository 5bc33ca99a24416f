#pragma once

#include <cstdint>

namespace game {

/// How a shop entry is paid for; there is no real-money price.
enum class ShopPriceType : std::int32_t {
    Free = 0,
    Coins = 1,
    Rewarded = 2,
};

} // namespace game
