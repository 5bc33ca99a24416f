#pragma once

#include "framework/utils/SubscriberKey.h"

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace framework {

/// Subscriptions kept by subscriber key (an object, a stage value, or none for the container itself),
/// freed key by key or all at once.
class SubscribersContainer {
public:
    /// Ends one subscription.
    using Unsubscriber = std::function<void()>;

    SubscribersContainer() = default;
    SubscribersContainer(const SubscribersContainer&) = delete;
    SubscribersContainer& operator=(const SubscribersContainer&) = delete;
    ~SubscribersContainer() { FreeAllSubscribers(); }

    /// Subscribes the callback to the observable (anything whose Subscribe(callback) returns a handle with
    /// Dispose()) and keeps the subscription under the key.
    template <typename Observable, typename Callback>
    void Subscribe(const Observable& reactProp, Callback callback, SubscriberKey subscriptionKey = {}) {
        auto subscription = reactProp.Subscribe(std::move(callback));
        Add([subscription]() mutable { subscription.Dispose(); }, subscriptionKey);
    }
    /// Keeps an already made subscription under the key.
    void Add(Unsubscriber unsubscribe, SubscriberKey subscriptionKey = {});

    /// Ends the key's subscriptions in the order they were made; the key stays known.
    void FreeSubscribers(SubscriberKey subscriptionKey = {});
    /// Ends every subscription and forgets every key.
    void FreeAllSubscribers();
    /// True when no subscription is kept.
    bool IsEmpty() const;

private:
    std::unordered_map<SubscriberKey, std::vector<Unsubscriber>, SubscriberKey::Hash> m_subscribeMap;
};

} // namespace framework
