/*
 * Chains two rewarded videos into one offer and reports through a single set of callbacks. Show
 * asks the publisher first and enters ShowFramework from its success callback; without the adapter
 * it goes there directly. The callbacks live in shared storage, because the videos end after these
 * functions may have returned.
 */
#include "rewards/result/RewardedVideoOffer.h"

#include "engine/log/Log.h"
#include "framework/ads/IAds.h"
#include "publisher/adapter/TQZXManager.h"

namespace rewards {
namespace {

void Call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void RewardedVideoOffer::Show(const std::string& publisherPlacement, std::shared_ptr<framework::IAds> ads,
                              const std::string& placement, Callbacks callbacks) {
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    if (publisher == nullptr) {
        engine::Log::Warning("RewardedVideoOffer: no publisher adapter; only the video of '" + placement +
                             "' is shown");
        // Reported here as well, so a caller that counts acceptances gets the same sequence with
        // or without the adapter. It must run before the callbacks are moved on the next line.
        Call(callbacks.onPublisherSuccess);
        ShowFramework(ads, placement, std::move(callbacks));
        return;
    }
    auto shared = std::make_shared<Callbacks>(std::move(callbacks));
    publisher->OnShowAd(
        publisherPlacement,
        [publisherPlacement, ads, placement, shared] {
            // Fetched again instead of captured, since the adapter may be gone by the time the
            // video ends.
            if (publisher::TQZXManager* adapter = publisher::TQZXManager::Instance()) {
                adapter->OnTjCustom("ad_video_ready", "ad_pos", publisherPlacement);
            }
            Call(shared->onPublisherSuccess);
            // Passes a copy, as the failure callback below still shares this set.
            ShowFramework(ads, placement, *shared);
        },
        [shared] { Call(shared->onFailed); });
}

void RewardedVideoOffer::ShowFramework(const std::shared_ptr<framework::IAds>& ads,
                                       const std::string& placement, Callbacks callbacks) {
    if (ads == nullptr) {
        engine::Log::Warning("RewardedVideoOffer: no ad service; the video of '" + placement +
                             "' is not shown");
        // A missing service counts as a failure, so a caller waiting for an answer is released.
        Call(callbacks.onFailed);
        return;
    }
    auto shared = std::make_shared<Callbacks>(std::move(callbacks));
    ads->TryShowRewardedVideo([shared] { Call(shared->onFailed); }, nullptr,
                              [shared] { Call(shared->onSuccess); },
                              [shared](const std::string&) { Call(shared->onFailed); }, placement);
}

} // namespace rewards
