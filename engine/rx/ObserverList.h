#pragma once

#include "engine/core/Event.h"
#include "engine/rx/IObservable.h"

#include <memory>

namespace engine {

/// The observers of a subject or reactive property, in subscription order. An observer
/// disposed while values are being sent is skipped; the others still receive the value.
template <typename T>
class ObserverList {
public:
    /// Adds the observer; the handle removes it and stays safe after the list is gone.
    static Disposable Add(const std::shared_ptr<ObserverList>& list, const Observer<T>& observer) {
        const EventHandlerId next = observer.onNext ? list->m_next.Add(observer.onNext) : 0;
        const EventHandlerId completed =
            observer.onCompleted ? list->m_completed.Add(observer.onCompleted) : 0;
        std::weak_ptr<ObserverList> weak = list;
        return Disposable([weak, next, completed] {
            if (auto alive = weak.lock()) {
                alive->m_next.Remove(next);
                alive->m_completed.Remove(completed);
            }
        });
    }

    void Next(const T& value) const { m_next.Invoke(value); }
    /// Tells every observer the end, then forgets them all.
    void Completed() {
        m_completed.Invoke();
        Clear();
    }
    void Clear() {
        m_next.Clear();
        m_completed.Clear();
    }
    bool Empty() const { return m_next.Empty() && m_completed.Empty(); }

private:
    Event<const T&> m_next;
    Event<> m_completed;
};

} // namespace engine
