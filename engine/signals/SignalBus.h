#pragma once

#include "engine/di/TypeName.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// What firing a declared signal that has no subscriber does.
enum class MissingSubscriberResponse {
    Ignore,  ///< nothing: the subscriber is optional
    Warning, ///< a warning is logged
    Error,   ///< an error is logged: the signal requires a subscriber
};

/// Identifies one subscription; 0 is never issued.
using SignalSubscription = std::uint64_t;

class SignalBus;

/// Finishes a DeclareSignal statement: the id and how a missing subscriber is handled.
class SignalDeclaration {
public:
    SignalDeclaration(SignalBus& bus, std::size_t declaration) : m_bus(bus), m_declaration(declaration) {}

    SignalDeclaration& WithId(std::string_view id);
    SignalDeclaration& RequireSubscriber() { return WithResponse(MissingSubscriberResponse::Error); }
    SignalDeclaration& OptionalSubscriber() { return WithResponse(MissingSubscriberResponse::Ignore); }
    SignalDeclaration& OptionalSubscriberWithWarning() {
        return WithResponse(MissingSubscriberResponse::Warning);
    }

private:
    SignalDeclaration& WithResponse(MissingSubscriberResponse response);

    SignalBus& m_bus;
    std::size_t m_declaration;
};

/// Typed signals by payload type and optional string id. A signal is declared once, then fired and
/// subscribed with the same payload type and id. Subscribers run in subscription order; one may
/// unsubscribe itself or another while the signal fires (the removed one is skipped), and those added
/// during a fire first hear the next one. Misuse is logged and ignored.
class SignalBus {
public:
    /// The missing-subscriber response of signals declared without one.
    explicit SignalBus(MissingSubscriberResponse defaultResponse = MissingSubscriberResponse::Warning)
        : m_defaultResponse(defaultResponse) {}
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <typename T>
    SignalDeclaration DeclareSignal() {
        return SignalDeclaration(*this, Declare(typeid(T)));
    }
    template <typename T>
    bool IsDeclared(std::string_view id = {}) const {
        return FindIndex(typeid(T), id) != kMissing;
    }

    /// Delivers the signal; an undeclared signal, or a missing subscriber the declaration forbids, is logged.
    template <typename T>
    void Fire(const T& signal) {
        Deliver(typeid(T), {}, &signal, false);
    }
    template <typename T>
    void Fire(std::string_view id, const T& signal) {
        Deliver(typeid(T), id, &signal, false);
    }
    /// Fires a default-constructed signal.
    template <typename T>
    void Fire() {
        Fire(T{});
    }
    /// As Fire, but silent when the signal is undeclared or has no subscriber.
    template <typename T>
    void TryFire(const T& signal) {
        Deliver(typeid(T), {}, &signal, true);
    }
    template <typename T>
    void TryFire(std::string_view id, const T& signal) {
        Deliver(typeid(T), id, &signal, true);
    }

    /// Subscribes to a declared signal; 0 (and an error) for an undeclared one.
    template <typename T>
    SignalSubscription Subscribe(std::function<void(const T&)> callback) {
        return Subscribe<T>(std::string_view{}, std::move(callback));
    }
    template <typename T>
    SignalSubscription Subscribe(std::function<void()> callback) {
        return Subscribe<T>(std::string_view{}, std::move(callback));
    }
    template <typename T>
    SignalSubscription Subscribe(std::string_view id, std::function<void(const T&)> callback) {
        return AddSlot(typeid(T), id, std::make_unique<TypedSlot<T>>(std::move(callback)));
    }
    template <typename T>
    SignalSubscription Subscribe(std::string_view id, std::function<void()> callback) {
        return Subscribe<T>(
            id, std::function<void(const T&)>([callback = std::move(callback)](const T&) { callback(); }));
    }

    /// Ends a subscription; an unknown one is logged.
    void Unsubscribe(SignalSubscription subscription);
    /// Ends a subscription when it exists; true when it did.
    bool TryUnsubscribe(SignalSubscription subscription);

private:
    friend class SignalDeclaration;

    /// One subscriber; its payload type is its declaration's.
    struct Slot {
        virtual ~Slot() = default;
        virtual void Invoke(const void* signal) = 0;
        SignalSubscription subscription = 0;
        bool alive = true;
    };

    template <typename T>
    struct TypedSlot final : Slot {
        explicit TypedSlot(std::function<void(const T&)> callback) : callback(std::move(callback)) {}
        void Invoke(const void* signal) override { callback(*static_cast<const T*>(signal)); }
        std::function<void(const T&)> callback;
    };

    struct Declaration {
        std::type_index type;
        std::string id;
        MissingSubscriberResponse response;
        std::vector<std::unique_ptr<Slot>> slots;
        std::size_t liveSlots = 0;
        /// Nesting depth of fires in progress; removals wait until it is back to 0.
        int firing = 0;
        bool hasDeadSlots = false;
    };

    std::size_t Declare(std::type_index type);
    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
    /// Index of the declaration in m_declarations, or kMissing.
    std::size_t FindIndex(std::type_index type, std::string_view id) const;
    void Deliver(std::type_index type, std::string_view id, const void* signal, bool quiet);
    SignalSubscription AddSlot(std::type_index type, std::string_view id, std::unique_ptr<Slot> slot);
    bool Remove(SignalSubscription subscription);

    MissingSubscriberResponse m_defaultResponse;
    /// Declarations in declaration order (stable addresses: callbacks may declare while a signal fires).
    std::vector<std::unique_ptr<Declaration>> m_declarations;
    std::unordered_map<std::type_index, std::vector<std::size_t>> m_byType;
    std::unordered_map<SignalSubscription, std::size_t> m_subscriptions;
    SignalSubscription m_nextSubscription = 1;
};

} // namespace engine
