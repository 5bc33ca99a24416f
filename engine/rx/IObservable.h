#pragma once

#include "engine/rx/Disposable.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

template <typename T>
class Stream;

/// The receiving end of a subscription: a value callback and an optional end callback.
template <typename T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) {
            onNext(value);
        }
    }
    void Completed() const {
        if (onCompleted) {
            onCompleted();
        }
    }
};

/// Something that can be subscribed to for values of T: subjects, reactive properties,
/// timers and the streams the operators build from them.
template <typename T>
class IObservable {
public:
    virtual ~IObservable() = default;

    /// The one subscription point the operators build on.
    virtual Disposable SubscribeObserver(Observer<T> observer) const = 0;
    /// A stream that shares this source, so operator chains can outlive the expression.
    virtual Stream<T> AsObservable() const = 0;

    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return SubscribeObserver(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    /// Drops the first count values of each subscription.
    Stream<T> Skip(int count) const;
    /// Passes only the values the predicate accepts.
    Stream<T> Where(std::function<bool(const T&)> predicate) const;
    /// Maps each value.
    template <typename F>
    Stream<std::decay_t<std::invoke_result_t<F, const T&>>> Select(F selector) const;
    /// Passes the first value, then completes and ends the upstream subscription.
    Stream<T> First() const;
    /// Passes the first value the predicate accepts, then completes.
    Stream<T> First(std::function<bool(const T&)> predicate) const;
};

} // namespace engine

#include "engine/rx/Stream.h"
