#pragma once

#include "framework/debug/ModuleDebugShow.h"

namespace shop {

/// The shop's entry in the debug console: a button that opens the shop on its first tab.
class ShopDebugShow : public framework::ModuleDebugShow {
public:
    ShopDebugShow();
    void ShopShow();
};

} // namespace shop
