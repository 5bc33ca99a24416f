#pragma once

#include "engine/rx/IObservable.h"

#include <functional>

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
    /// True once the balance holds the player's saved coins (the profile has loaded); a balance
    /// without saved data always does.
    virtual bool IsLoaded() const { return true; }
    /// Runs the action at once when the balance is loaded, else once it is.
    virtual void WhenLoaded(std::function<void()> action) { action(); }
};

} // namespace ui
