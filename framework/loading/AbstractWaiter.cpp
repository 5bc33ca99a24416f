/*
 * Turns a gate's work into a command. Running the command stores its callback, starts a per-frame
 * poll and then the gate's own Execute; Complete only sets flags, which the poll picks up and
 * reports.
 */
#include "framework/loading/AbstractWaiter.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <utility>

namespace framework {

std::shared_ptr<AbstractCommand> AbstractWaiter::GetWaiter() {
    if (!m_commandFactory) {
        engine::Log::Error("AbstractWaiter: GetWaiter: not injected, no command factory");
        return nullptr;
    }
    // The action holds a plain pointer, so the gate must still exist when the command runs.
    return m_commandFactory->Create(
        [this](ActionCommand::CompletionCallback callback) { Execute(callback); });
}

void AbstractWaiter::Execute(ActionCommand::CompletionCallback callback) {
    m_completedCallback = std::move(callback);
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr) {
        engine::Log::Error("AbstractWaiter: Execute: no engine is running, the gate cannot report");
        return;
    }
    // Started before the work, so a gate that completes immediately is still reported on a later
    // frame.
    m_waitResult =
        running->Routines().Start(WaitResult(), engine::RoutineOwner{m_lifetime, this, "AbstractWaiter"});
    Execute();
}

engine::Routine AbstractWaiter::WaitResult() {
    while (!m_completed) {
        co_await engine::NextFrame();
    }
    if (m_completedCallback) {
        // The member is emptied before the call, so the callback is released and runs once.
        std::exchange(m_completedCallback, {})(m_result);
    }
}

void AbstractWaiter::Complete(bool result) {
    m_completed = true;
    m_result = result;
}

} // namespace framework
