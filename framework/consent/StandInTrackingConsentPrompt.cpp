/*
 * Keeps one question at a time and passes an answer to it once.
 */
#include "framework/consent/StandInTrackingConsentPrompt.h"

#include <utility>

namespace framework {

void StandInTrackingConsentPrompt::Request(std::function<void(AuthorizationStatus)> answer) {
    m_pending = std::move(answer);
    if (m_fixedAnswer) {
        Answer(*m_fixedAnswer);
    }
}

void StandInTrackingConsentPrompt::Answer(AuthorizationStatus status) {
    // The slot is emptied before the call, so the callback may ask a new question without losing
    // it.
    if (auto pending = std::exchange(m_pending, {})) {
        pending(status);
    }
}

} // namespace framework
