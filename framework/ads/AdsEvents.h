#pragma once

#include "engine/core/Event.h"

namespace framework {

/// The thirteen events of an ad service, raised by the service that owns them.
struct AdsEvents {
    engine::Event<bool> EventRewardedVideoAvailabilityChanged;
    engine::Event<> EventRewardedVideoAdShowFailed;
    engine::Event<> EventRewardedVideoAdRequested;
    engine::Event<> EventRewardedVideoAdStarted;
    engine::Event<> EventRewardedVideoAdRewarded;
    engine::Event<> EventRewardedVideoAdClicked;
    engine::Event<> EventRewardedVideoAdCanceled;
    engine::Event<> EventRewardedVideoAdClosed;
    engine::Event<> EventInterstitialAdRequested;
    engine::Event<> EventInterstitialAdClicked;
    engine::Event<> EventInterstitialAdClosed;
    engine::Event<> EventInterstitialAdShowFailed;
    engine::Event<> EventBannerAdClicked;
};

} // namespace framework
