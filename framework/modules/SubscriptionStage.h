#pragma once

#include <cstdint>

namespace framework {

/// The stage a module's subscriptions are kept under; they are freed when that stage ends.
enum class SubscriptionStage : std::int32_t {
    None = 0,
    Inactive = 1,
    Show = 2,
};

} // namespace framework
