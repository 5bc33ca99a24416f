#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace framework {
class IAds;
}

namespace game {

/// Listens for the end of an interstitial (closed or failed to show) once, then stops listening.
class InterstitialWait {
public:
    ~InterstitialWait() { Stop(); }

    /// Subscribes to both ad events; the first of them calls onEnd after the subscriptions are gone.
    void Start(std::shared_ptr<framework::IAds> ads, std::function<void()> onEnd);
    void Stop();
    bool IsWaiting() const { return m_ads != nullptr; }

private:
    std::shared_ptr<framework::IAds> m_ads;
    engine::EventHandlerId m_closed = 0;
    engine::EventHandlerId m_failed = 0;
    std::function<void()> m_onEnd;
};

} // namespace game
