#pragma once

#include <functional>
#include <memory>
#include <string>

namespace framework {
class IAds;
}

namespace rewards {

/// The game screens' rewarded offer, in two stages: the publisher's video under its "_mfzs" placement,
/// then, on its success, the statistics event "ad_video_ready" with "ad_pos" = that placement and the
/// framework's video under the screen's placement. Only the framework video's success grants.
class RewardedVideoOffer {
public:
    struct Callbacks {
        /// The publisher's video succeeded (the framework's is about to start).
        std::function<void()> onPublisherSuccess;
        /// The framework's video succeeded: grant.
        std::function<void()> onSuccess;
        /// Either video failed or the framework's was closed early: nothing is granted.
        std::function<void()> onFailed;
    };

    /// Without the publisher adapter (a run without the publisher layer) only the framework stage runs.
    static void Show(const std::string& publisherPlacement, std::shared_ptr<framework::IAds> ads,
                     const std::string& placement, Callbacks callbacks);
    /// The framework's video alone.
    static void ShowFramework(const std::shared_ptr<framework::IAds>& ads, const std::string& placement,
                              Callbacks callbacks);
};

} // namespace rewards
