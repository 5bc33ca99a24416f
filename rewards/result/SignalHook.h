#pragma once

#include "engine/signals/SignalBus.h"

#include <functional>
#include <memory>
#include <string_view>

namespace rewards {

/// One subscription to a signal of payload T, ended when reset, replaced or destroyed, so a listener's
/// subscription cannot outlive it.
template <typename T>
class SignalHook {
public:
    SignalHook() = default;
    SignalHook(const SignalHook&) = delete;
    SignalHook& operator=(const SignalHook&) = delete;
    ~SignalHook() { Reset(); }

    /// Subscribes (ending the previous subscription first); nothing without a bus.
    void Subscribe(const std::shared_ptr<engine::SignalBus>& bus, std::function<void(const T&)> callback) {
        Reset();
        if (bus != nullptr) {
            m_bus = bus;
            m_subscription = bus->Subscribe<T>(std::move(callback));
        }
    }
    void Reset() {
        if (auto bus = m_bus.lock(); bus != nullptr && m_subscription != 0) {
            bus->TryUnsubscribe(m_subscription);
        }
        m_bus.reset();
        m_subscription = 0;
    }
    bool IsSubscribed() const { return m_subscription != 0; }

private:
    std::weak_ptr<engine::SignalBus> m_bus;
    engine::SignalSubscription m_subscription = 0;
};

} // namespace rewards
