#pragma once

#include "engine/rx/ObserverList.h"

#include <concepts>

namespace engine {

/// The value and observers that a reactive property shares with its read-only views.
template <typename T>
struct ReactiveValueState {
    T value{};
    bool hasValue = false;
    ObserverList<T> observers;

    /// Adds the observer, then hands it the current value when there is one.
    static Disposable Subscribe(const std::shared_ptr<ReactiveValueState>& state,
                                const Observer<T>& observer) {
        Disposable handle =
            ObserverList<T>::Add(std::shared_ptr<ObserverList<T>>(state, &state->observers), observer);
        if (state->hasValue) {
            const T current = state->value;
            observer.Next(current);
        }
        return handle;
    }
    /// A stream over the shared state, kept alive by the stream.
    static Stream<T> AsStream(const std::shared_ptr<ReactiveValueState>& state) {
        return Stream<T>([state](Observer<T> observer) { return Subscribe(state, observer); });
    }
};

template <typename T>
class ReadOnlyReactiveProperty;

/// A value that tells its subscribers its current value at once and then every change.
/// Setting the value it already holds tells nobody.
template <std::equality_comparable T>
class ReactiveProperty final : public IObservable<T> {
public:
    using ValueType = T;

    /// No value yet: subscribers hear nothing until the first SetValue.
    ReactiveProperty() : m_state(std::make_shared<ReactiveValueState<T>>()) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty() {
        m_state->value = std::move(initial);
        m_state->hasValue = true;
    }
    /// A copy is a new property with the same value and no subscribers.
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty() {
        m_state->value = other.m_state->value;
        m_state->hasValue = other.m_state->hasValue;
    }
    /// Assignment sets the other's value, so this property's subscribers hear the change.
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        if (this != &other && other.HasValue()) {
            SetValue(other.Value());
        }
        return *this;
    }
    ~ReactiveProperty() override { m_state->observers.Clear(); }

    const T& Value() const { return m_state->value; }
    bool HasValue() const { return m_state->hasValue; }
    void SetValue(T value) {
        if (m_state->hasValue && m_state->value == value) {
            return;
        }
        m_state->value = std::move(value);
        m_state->hasValue = true;
        // A copy, so a subscriber that sets the value again does not change what the rest receive.
        const T sent = m_state->value;
        m_state->observers.Next(sent);
    }

    Disposable SubscribeObserver(Observer<T> observer) const override {
        return ReactiveValueState<T>::Subscribe(m_state, observer);
    }
    Stream<T> AsObservable() const override { return ReactiveValueState<T>::AsStream(m_state); }

private:
    friend class ReadOnlyReactiveProperty<T>;

    std::shared_ptr<ReactiveValueState<T>> m_state;
};

} // namespace engine
