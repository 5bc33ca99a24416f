/*
 * Subscribes one handler to both ways an interstitial can end; the first to arrive removes both
 * subscriptions, then runs the callback. Without an ads service nothing is awaited and the
 * callback is not called.
 */
#include "game/loop/InterstitialWait.h"

#include "framework/ads/AdsEvents.h"
#include "framework/ads/IAds.h"

namespace game {

void InterstitialWait::Start(std::shared_ptr<framework::IAds> ads, std::function<void()> onEnd) {
    Stop();
    if (ads == nullptr) {
        return;
    }
    m_ads = std::move(ads);
    m_onEnd = std::move(onEnd);
    auto end = [this] {
        // Moved to a local first, so the callback can call Start again, which overwrites m_onEnd.
        std::function<void()> onEnd = std::move(m_onEnd);
        Stop();
        if (onEnd) {
            onEnd();
        }
    };
    m_closed = m_ads->Events().EventInterstitialAdClosed.Add(end);
    m_failed = m_ads->Events().EventInterstitialAdShowFailed.Add(end);
}

void InterstitialWait::Stop() {
    if (m_ads == nullptr) {
        return;
    }
    m_ads->Events().EventInterstitialAdClosed.Remove(m_closed);
    m_ads->Events().EventInterstitialAdShowFailed.Remove(m_failed);
    m_ads = nullptr;
    m_closed = m_failed = 0;
}

} // namespace game
