/*
 * Keeps the callbacks that end subscriptions in one list per key and runs them on request. Both
 * freeing methods take the callbacks out of the map before running them.
 */
#include "framework/utils/SubscribersContainer.h"

#include <algorithm>

namespace framework {

void SubscribersContainer::Add(Unsubscriber unsubscribe, SubscriberKey subscriptionKey) {
    if (unsubscribe) {
        m_subscribeMap[subscriptionKey].push_back(std::move(unsubscribe));
    }
}

void SubscribersContainer::FreeSubscribers(SubscriberKey subscriptionKey) {
    const auto it = m_subscribeMap.find(subscriptionKey);
    if (it == m_subscribeMap.end()) {
        return;
    }
    // Taken out first: an unsubscriber may subscribe again under the same key.
    auto subscriptions = std::exchange(it->second, {});
    for (auto& unsubscribe : subscriptions) {
        unsubscribe();
    }
}

void SubscribersContainer::FreeAllSubscribers() {
    // Swapping the whole map out lets a callback call Add during the loop; what it adds stays kept
    // afterwards.
    auto all = std::exchange(m_subscribeMap, {});
    for (auto& [key, subscriptions] : all) {
        for (auto& unsubscribe : subscriptions) {
            unsubscribe();
        }
    }
}

bool SubscribersContainer::IsEmpty() const {
    // Freed keys keep an empty list, so the lists are checked, not the map's size.
    return std::all_of(m_subscribeMap.begin(), m_subscribeMap.end(),
                       [](const auto& entry) { return entry.second.empty(); });
}

} // namespace framework
