/*
 * Fills the parameters of the offer events and of the rewarded-item event and hands them to the
 * analytics service, doing nothing when that service is null.
 */
#include "rewards/result/OfferAnalytics.h"

#include "engine/core/TypeRegistry.h"
#include "framework/analytics/AnalyticsParameters.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/IItem.h"

namespace rewards {

void OfferAnalytics::Send(framework::IAnalytics* analytics, const char* eventName,
                          const std::string& popupName) {
    if (analytics == nullptr) {
        return;
    }
    framework::AnalyticsParameters parameters;
    parameters.Set("popup_name", popupName);
    analytics->CustomEvent(eventName, parameters, framework::AnalyticsType::Default, true);
}

void OfferAnalytics::SendRewardedItem(framework::IAnalytics* analytics, const framework::IItem& item,
                                      const std::string& placement) {
    if (analytics == nullptr) {
        return;
    }
    // The lookup uses the item's runtime type, so the event names the concrete item class; an
    // unregistered class falls back to the compiler's own type name, which varies by platform.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(item));
    framework::AnalyticsParameters parameters;
    parameters.Set("item_type", type != nullptr ? type->FullName() : std::string(typeid(item).name()));
    // An item without an id is still reported, with an empty string.
    parameters.Set("item_id", item.Id().value_or(std::string()));
    parameters.Set("qty", 1);
    parameters.Set("currency_type", std::string("rewarded"));
    parameters.Set("coins_minus", 0);
    parameters.Set("placement", placement);
    analytics->CustomEvent("game_get_item", parameters, framework::AnalyticsType::Default, true);
}

} // namespace rewards
