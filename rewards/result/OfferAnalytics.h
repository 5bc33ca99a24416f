#pragma once

#include <memory>
#include <string>

namespace framework {
class IAnalytics;
class IItem;
} // namespace framework

namespace rewards {

/// The analytics events of the reward screens' offers.
struct OfferAnalytics {
    static constexpr const char* ShowPopup = "offer_show_popup";
    static constexpr const char* AcceptPopup = "offer_accept_popup";
    static constexpr const char* SkipPopup = "offer_skip_popup";

    /// One of the three offer events with its "popup_name"; nothing without a service.
    static void Send(framework::IAnalytics* analytics, const char* eventName, const std::string& popupName);
    /// "game_get_item" for an item granted for a rewarded video at the placement.
    static void SendRewardedItem(framework::IAnalytics* analytics, const framework::IItem& item,
                                 const std::string& placement);
};

} // namespace rewards
