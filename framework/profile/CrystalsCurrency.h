#pragma once

#include "framework/profile/AbstractCurrency.h"

namespace framework {

/// A second currency; nothing in the game grants it, so its id stays none until set.
class CrystalsCurrency final : public AbstractCurrency {
public:
    static void Describe(engine::JsonMembers<CrystalsCurrency>& m) { m.Base<AbstractCurrency>(); }
};

} // namespace framework
