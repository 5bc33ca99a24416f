#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <functional>

namespace ui {

/// Asks the coin counter to fly the next balance increase from the tag before calling back.
struct CoinsAwaiter {
    CoinsAwaiter(double preparedCoins, engine::Transform* tag, std::function<void()> callback)
        : Tag(tag), PreparedCoins(preparedCoins), Callback(std::move(callback)) {}

    engine::Handle<engine::Transform> Tag;
    /// What the caller is about to add; the counter does not read it.
    double PreparedCoins = 0.0;
    std::function<void()> Callback;
};

} // namespace ui
