#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "ui/coins/ICoinsBalance.h"

namespace ui {

/// A coin balance held in memory that counts its saves.
class MemoryBalance : public ICoinsBalance {
public:
    explicit MemoryBalance(double coins = 0.0) : m_coins(coins) {}
    double CoinsCount() const override { return m_coins.Value(); }
    void SetCoinsCount(double coins) override { m_coins.SetValue(coins); }
    const engine::IObservable<double>& CoinsCountReactive() const override { return m_coins; }
    void Save() override { ++saves; }
    int saves = 0;

private:
    engine::ReactiveProperty<double> m_coins;
};

} // namespace ui
