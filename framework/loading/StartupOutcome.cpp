/*
 * Keeps a one-way start-up result: success counts only while running, failure overrides even
 * success, and nothing leaves Failed.
 */
#include "framework/loading/StartupOutcome.h"

namespace framework {

void StartupOutcome::Succeed() {
    if (m_state == State::Running) {
        m_state = State::Succeeded;
    }
}

void StartupOutcome::Fail(std::string reason) {
    if (m_state != State::Failed) {
        m_state = State::Failed;
        m_reason = std::move(reason);
    }
}

} // namespace framework
