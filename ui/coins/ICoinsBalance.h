#pragma once

#include "engine/rx/IObservable.h"

namespace ui {

/// The player's coin balance as the coin counter reads it; the player profile provides it.
class ICoinsBalance {
public:
    virtual ~ICoinsBalance() = default;
    virtual double CoinsCount() const = 0;
    virtual void SetCoinsCount(double coins) = 0;
    /// Tells its current value at once, then every change.
    virtual const engine::IObservable<double>& CoinsCountReactive() const = 0;
    virtual void Save() = 0;
};

} // namespace ui
