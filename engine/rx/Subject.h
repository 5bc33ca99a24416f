/*
 * Pushes values from an owner to the current subscribers. The observer list and the completed flag
 * live in a shared State, which the subject and the streams made from it hold together, so both
 * ways of subscribing go through SubscribeTo and see the same flag.
 */
#pragma once

#include "engine/rx/ObserverList.h"
#include "engine/rx/Unit.h"

namespace engine {

/// A hot stream that the owner pushes values into; subscribers get what comes after
/// they subscribe. Once completed it sends nothing more and completes new subscribers
/// at once.
template <typename T>
class Subject final : public IObservable<T> {
public:
    Subject() : m_state(std::make_shared<State>()) {}
    // Streams may keep the state alive after the subject, so the list is emptied explicitly; the
    // completed flag stays as it was.
    ~Subject() override { m_state->observers.Clear(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (!m_state->completed) {
            m_state->observers.Next(value);
        }
    }
    void OnCompleted() {
        if (m_state->completed) {
            return;
        }
        // Set before notifying, so a handler that calls OnCompleted again returns at once and one
        // that subscribes again is completed immediately.
        m_state->completed = true;
        m_state->observers.Completed();
    }
    bool IsCompleted() const { return m_state->completed; }
    bool HasObservers() const { return !m_state->observers.Empty(); }

    Disposable SubscribeObserver(Observer<T> observer) const override {
        return SubscribeTo(m_state, observer);
    }
    Stream<T> AsObservable() const override {
        return Stream<T>([state = m_state](Observer<T> observer) { return SubscribeTo(state, observer); });
    }

private:
    struct State {
        ObserverList<T> observers;
        bool completed = false;
    };

    static Disposable SubscribeTo(const std::shared_ptr<State>& state, const Observer<T>& observer) {
        if (state->completed) {
            observer.Completed();
            return Disposable();
        }
        // This pointer refers to the list but shares ownership of the whole State around it.
        return ObserverList<T>::Add(std::shared_ptr<ObserverList<T>>(state, &state->observers), observer);
    }

    std::shared_ptr<State> m_state;
};

} // namespace engine
