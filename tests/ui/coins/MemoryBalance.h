#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "ui/coins/ICoinsBalance.h"

#include <utility>
#include <vector>

namespace ui {

/// A coin balance held in memory that counts its saves; it can wait to be "loaded" like a profile.
class MemoryBalance : public ICoinsBalance {
public:
    explicit MemoryBalance(double coins = 0.0, bool loaded = true) : m_coins(coins), m_loaded(loaded) {}
    double CoinsCount() const override { return m_coins.Value(); }
    void SetCoinsCount(double coins) override { m_coins.SetValue(coins); }
    const engine::IObservable<double>& CoinsCountReactive() const override { return m_coins; }
    void Save() override { ++saves; }
    bool IsLoaded() const override { return m_loaded; }
    void WhenLoaded(std::function<void()> action) override {
        if (m_loaded) {
            action();
        } else {
            m_waiting.push_back(std::move(action));
        }
    }
    /// The saved coins arrive, as a profile load brings them.
    void Load(double coins) {
        m_coins.SetValue(coins);
        m_loaded = true;
        for (auto& action : std::exchange(m_waiting, {})) {
            action();
        }
    }
    int saves = 0;

private:
    engine::ReactiveProperty<double> m_coins;
    bool m_loaded;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace ui
