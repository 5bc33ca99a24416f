#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <type_traits>

#include "engine/routines/RoutinePromise.h"
#include "engine/time/TimeKind.h"

namespace engine {

/// One wait of a routine; made by the functions below and awaited with co_await.
/// Frame and time waits always last at least until the next frame; condition waits check at once
/// and do not suspend when already met.
class RoutineWait {
public:
    enum class Kind { Frame, Seconds, Condition };

    RoutineWait(Kind kind, RoutinePhase phase, float seconds, TimeKind clock, std::function<bool()> condition)
        : m_kind(kind), m_phase(phase), m_seconds(seconds), m_clock(clock),
          m_condition(std::move(condition)) {}

    bool await_ready() const { return m_kind == Kind::Condition && m_condition(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> coroutine);
    void await_resume() const noexcept {}

    Kind WaitKind() const { return m_kind; }
    RoutinePhase Phase() const { return m_phase; }
    float Seconds() const { return m_seconds; }
    TimeKind Clock() const { return m_clock; }
    const std::function<bool()>& Condition() const { return m_condition; }

private:
    Kind m_kind;
    RoutinePhase m_phase;
    float m_seconds;
    TimeKind m_clock;
    std::function<bool()> m_condition;
};

/// Resumes in the next frame, after Update and before LateUpdate.
inline RoutineWait NextFrame() {
    return {RoutineWait::Kind::Frame, RoutinePhase::Frame, 0.0f, TimeKind::Scaled, nullptr};
}
/// Resumes at the end of the current frame (the next one when already there).
inline RoutineWait WaitForEndOfFrame() {
    return {RoutineWait::Kind::Frame, RoutinePhase::EndOfFrame, 0.0f, TimeKind::Scaled, nullptr};
}
/// Resumes in the first frame by which the seconds of scaled time have passed.
inline RoutineWait WaitForSeconds(float seconds) {
    return {RoutineWait::Kind::Seconds, RoutinePhase::Frame, seconds, TimeKind::Scaled, nullptr};
}
/// Resumes in the first frame by which the seconds of real time have passed, whatever the time scale.
inline RoutineWait WaitForSecondsRealtime(float seconds) {
    return {RoutineWait::Kind::Seconds, RoutinePhase::Frame, seconds, TimeKind::Unscaled, nullptr};
}
inline RoutineWait WaitForSeconds(float seconds, TimeKind clock) {
    return clock == TimeKind::Scaled ? WaitForSeconds(seconds) : WaitForSecondsRealtime(seconds);
}
/// Checks at once, then once a frame, until the predicate holds.
inline RoutineWait WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait::Kind::Condition, RoutinePhase::Frame, 0.0f, TimeKind::Scaled, std::move(predicate)};
}
inline RoutineWait WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); });
}

/// Anything that reports its own end: routine handles, asset-load handles, commands.
template <typename T>
concept DoneSource = std::copy_constructible<T> &&(
    requires(T& source) {
        { source.IsDone() } -> std::convertible_to<bool>;
    } ||
    requires(T & source) {
        { source->IsDone() } -> std::convertible_to<bool>;
    });

/// Waits until the source's IsDone() is true; the source is copied (pass a handle or a shared_ptr).
/// A null pointer-like source counts as done.
template <DoneSource T>
RoutineWait WaitUntilDone(T source) {
    if constexpr (requires(T & s) { s.IsDone(); }) {
        return WaitUntil(
            [source = std::move(source)]() mutable { return static_cast<bool>(source.IsDone()); });
    } else {
        return WaitUntil([source = std::move(source)]() mutable {
            return source == nullptr || static_cast<bool>(source->IsDone());
        });
    }
}

} // namespace engine
