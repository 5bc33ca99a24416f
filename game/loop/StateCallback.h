#pragma once

#include "game/loop/BaseGameState.h"

#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>

namespace game {

/// A callback that takes a state and can be compared: two are equal when they call the same operation
/// on the same subscriber, so a subscriber can unsubscribe what it subscribed.
class StateCallback {
public:
    using Function = std::function<void(BaseGameState&)>;

    /// Calls subscriber->method(state).
    template <typename T, typename S>
    StateCallback(T* subscriber, void (T::*method)(S&))
        : m_subscriber(subscriber), m_method(typeid(method)), m_methodBytes(BytesOf(method)),
          m_function([subscriber, method](BaseGameState& state) {
              // Dispatch only reaches states of the type subscribed under, so the cast holds.
              if (auto* typed = dynamic_cast<S*>(&state)) {
                  (subscriber->*method)(*typed);
              }
          }) {}
    /// A free callback identified by its key (equal keys are equal callbacks).
    StateCallback(const void* key, Function function)
        : m_subscriber(key), m_method(typeid(void)), m_function(std::move(function)) {}

    void operator()(BaseGameState& state) const { m_function(state); }
    bool operator==(const StateCallback& other) const {
        return m_subscriber == other.m_subscriber && m_method == other.m_method &&
               m_methodBytes == other.m_methodBytes;
    }

private:
    template <typename M>
    static std::string BytesOf(M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    const void* m_subscriber;
    std::type_index m_method;
    std::string m_methodBytes;
    Function m_function;
};

} // namespace game
