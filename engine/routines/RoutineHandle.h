#pragma once

#include <memory>

namespace engine {

struct RoutineState;

/// A weak reference to a started routine: tells whether it still runs and stops it.
/// An empty handle reads as done. Awaiting a handle in another routine waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return IsRunning(); }
    /// Stops the routine; it never resumes. Stopping a finished routine does nothing.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> m_state;
};

} // namespace engine
