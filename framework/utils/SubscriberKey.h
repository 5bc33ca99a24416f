#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

namespace framework {

/// Who a subscription belongs to: an object (by address), a stage value such as a SubscriptionStage,
/// or nobody (the container itself).
class SubscriberKey {
public:
    SubscriberKey() = default;
    SubscriberKey(std::nullptr_t) {}
    SubscriberKey(const void* subscriber) : m_value(reinterpret_cast<std::uintptr_t>(subscriber)) {}
    template <typename E>
    requires std::is_enum_v<E> SubscriberKey(E stage)
        : m_value(static_cast<std::uintptr_t>(static_cast<std::int64_t>(stage))), m_isValue(true) {}

    friend bool operator==(const SubscriberKey&, const SubscriberKey&) = default;

    /// For hashed maps.
    struct Hash {
        std::size_t operator()(const SubscriberKey& key) const {
            return std::hash<std::uintptr_t>()(key.m_value) ^ (key.m_isValue ? 0x9e3779b9u : 0u);
        }
    };

private:
    std::uintptr_t m_value = 0;
    /// Keeps a stage value apart from an object at the same number.
    bool m_isValue = false;
};

} // namespace framework
