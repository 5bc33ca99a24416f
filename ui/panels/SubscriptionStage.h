#pragma once

namespace ui {

/// Which part of a panel's life a subscription belongs to: freed when that part ends.
enum class SubscriptionStage { None = 0, Inactive = 1, Show = 2 };

} // namespace ui
