#pragma once

#include "framework/profile/AbstractCurrency.h"

namespace framework {

/// The coin balance, always the item "Coins".
class CoinsCurrency final : public AbstractCurrency {
public:
    static constexpr const char* CoinsId = "Coins";

    CoinsCurrency() {
        SetId(CoinsId);
        SetValue(0);
    }
    static void Describe(engine::JsonMembers<CoinsCurrency>& m) { m.Base<AbstractCurrency>(); }
};

} // namespace framework
