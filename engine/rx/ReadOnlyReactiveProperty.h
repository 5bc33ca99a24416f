#pragma once

#include "engine/rx/ReactiveProperty.h"

namespace engine {

/// A view of a reactive property that can be read and subscribed to but not set.
/// It stays readable after the property is gone; it then hears no more changes.
template <typename T>
class ReadOnlyReactiveProperty final : public IObservable<T> {
public:
    /// A view of nothing: no value, never changes.
    ReadOnlyReactiveProperty() : m_state(std::make_shared<ReactiveValueState<T>>()) {}
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& property) : m_state(property.m_state) {}

    const T& Value() const { return m_state->value; }
    bool HasValue() const { return m_state->hasValue; }

    Disposable SubscribeObserver(Observer<T> observer) const override {
        return ReactiveValueState<T>::Subscribe(m_state, observer);
    }
    Stream<T> AsObservable() const override { return ReactiveValueState<T>::AsStream(m_state); }

private:
    std::shared_ptr<ReactiveValueState<T>> m_state;
};

} // namespace engine
