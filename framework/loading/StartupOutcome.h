#pragma once

#include <string>

namespace framework {

/// How the start-up road came out: still on its way, done with the main module shown, or ended in an
/// error after which no main module will be shown. A headless run turns the error into its exit code.
class StartupOutcome {
public:
    enum class State { Running, Succeeded, Failed };

    State GetState() const { return m_state; }
    bool Failed() const { return m_state == State::Failed; }
    /// The first error that ended the road; empty unless it failed.
    const std::string& Reason() const { return m_reason; }

    /// The main module is shown.
    void Succeed();
    /// A step failed and no main module will be shown; the first reason is kept (callers log it).
    void Fail(std::string reason);

private:
    State m_state = State::Running;
    std::string m_reason;
};

} // namespace framework
