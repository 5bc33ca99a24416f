/*
 * Wraps a subscribe function as an observable and defines the operators of IObservable on top of
 * it. An operator does no work when called: it returns a Stream whose function subscribes to the
 * source once an observer arrives, with callbacks that filter, convert or count values on their
 * way down. State such as a counter is made inside that function, so subscriptions do not affect
 * each other. The definitions sit here because they need the complete Stream type.
 */
#pragma once

#include "engine/log/Log.h"
#include "engine/rx/IObservable.h"

namespace engine {

/// An observable made of a subscribe function: what the operators and the timer
/// factories return. Copies share the same source.
template <typename T>
class Stream final : public IObservable<T> {
public:
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    explicit Stream(SubscribeFunction subscribe) : m_subscribe(std::move(subscribe)) {}

    Disposable SubscribeObserver(Observer<T> observer) const override {
        if (!m_subscribe) {
            Log::Warning("Stream::Subscribe: the stream has no source; nothing will arrive");
            return Disposable();
        }
        return m_subscribe(std::move(observer));
    }
    Stream<T> AsObservable() const override { return *this; }

private:
    SubscribeFunction m_subscribe;
};

template <typename T>
Stream<T> IObservable<T>::Skip(int count) const {
    // The new stream captures this copy rather than the object itself, so it does not depend on
    // that object staying in place.
    Stream<T> source = AsObservable();
    return Stream<T>([source, count](Observer<T> observer) {
        // Each subscription gets its own counter, shared by copies of the callback. With count 2
        // and values 5, 6, 7, the counter goes 2, 1, 0 and only 7 passes; a count of zero or less
        // passes everything.
        auto remaining = std::make_shared<int>(count);
        return source.Subscribe(
            [observer, remaining](const T& value) {
                if (*remaining > 0) {
                    --*remaining;
                    return;
                }
                observer.Next(value);
            },
            observer.onCompleted);
    });
}

template <typename T>
Stream<T> IObservable<T>::Where(std::function<bool(const T&)> predicate) const {
    Stream<T> source = AsObservable();
    return Stream<T>([source, predicate](Observer<T> observer) {
        return source.Subscribe(
            [observer, predicate](const T& value) {
                if (predicate(value)) {
                    observer.Next(value);
                }
            },
            observer.onCompleted);
    });
}

// The decay makes a selector that returns a const reference yield a stream of plain values.
template <typename T>
template <typename F>
Stream<std::decay_t<std::invoke_result_t<F, const T&>>> IObservable<T>::Select(F selector) const {
    using R = std::decay_t<std::invoke_result_t<F, const T&>>;
    Stream<T> source = AsObservable();
    return Stream<R>([source, selector](Observer<R> observer) {
        return source.Subscribe([observer, selector](const T& value) { observer.Next(selector(value)); },
                                observer.onCompleted);
    });
}

template <typename T>
Stream<T> IObservable<T>::First() const {
    return First([](const T&) { return true; });
}

template <typename T>
Stream<T> IObservable<T>::First(std::function<bool(const T&)> predicate) const {
    Stream<T> source = AsObservable();
    return Stream<T>([source, predicate](Observer<T> observer) {
        // The first value may arrive inside Subscribe (a reactive property's current value),
        // before the upstream handle exists, so the handle is ended once it is known.
        struct State {
            bool done = false;
            Disposable upstream;
        };
        auto state = std::make_shared<State>();
        Disposable upstream = source.Subscribe(
            [observer, predicate, state](const T& value) {
                // The done check comes first, so the predicate is not called again once a value
                // has been accepted.
                if (state->done || !predicate(value)) {
                    return;
                }
                // Set before the observer is called: if its handler makes the source send again,
                // the nested value is dropped instead of arriving as a second first.
                state->done = true;
                observer.Next(value);
                observer.Completed();
                // When the value arrives inside Subscribe, this is still the default handle, and
                // the check after Subscribe ends the real one.
                state->upstream.Dispose();
            },
            [observer, state] {
                // A source that ends without a match completes the observer with no value; after a
                // match, completion was already sent and must not be repeated.
                if (!state->done) {
                    state->done = true;
                    observer.Completed();
                }
            });
        state->upstream = upstream;
        if (state->done) {
            state->upstream.Dispose();
        }
        return Disposable([state] {
            // Marking done before disposing also blocks values and completion that the source may
            // still be delivering.
            state->done = true;
            state->upstream.Dispose();
        });
    });
}

} // namespace engine
