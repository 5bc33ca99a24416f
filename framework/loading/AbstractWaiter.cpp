#include "framework/loading/AbstractWaiter.h"

#include "engine/log/Log.h"
#include "engine/rx/Observable.h"

namespace framework {

std::shared_ptr<AbstractCommand> AbstractWaiter::GetWaiter() {
    if (!m_commandFactory) {
        engine::Log::Error("AbstractWaiter: GetWaiter: not injected, no command factory");
        return nullptr;
    }
    return m_commandFactory->Create(
        [this](ActionCommand::CompletionCallback callback) { Execute(callback); });
}

void AbstractWaiter::Execute(ActionCommand::CompletionCallback callback) {
    m_completedCallback = std::move(callback);
    if (!WaitResult()) {
        // Disposed by the destructor, so the poll never outlives this gate.
        m_waitResult = engine::Observable::EveryUpdate().Subscribe([this](std::int64_t) {
            if (WaitResult()) {
                m_waitResult.Dispose();
            }
        });
    }
    Execute();
}

bool AbstractWaiter::WaitResult() {
    if (!m_completed) {
        return false;
    }
    if (m_completedCallback) {
        std::exchange(m_completedCallback, {})(m_result);
    }
    return true;
}

void AbstractWaiter::Complete(bool result) {
    m_completed = true;
    m_result = result;
}

} // namespace framework
