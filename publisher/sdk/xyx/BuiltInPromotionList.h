#pragma once

#include "publisher/sdk/xyx/Root.h"

#include <optional>

namespace zx {

/// The promotion list the game ships with (the built-in text resource "test"), used when the
/// platform side has none.
class BuiltInPromotionList {
public:
    static constexpr const char* kResourceName = "test";

    /// Nullopt (logged) when the resource is missing or not a promotion list.
    static std::optional<Root> Read();
};

} // namespace zx
