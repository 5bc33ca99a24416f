#pragma once

#include "framework/consent/ITrackingConsentPrompt.h"

#include <optional>

namespace framework {

/// The prompt of a build without the operating system's one: answers at once with a fixed answer when
/// it has one, else holds the question until Answer is called (tests answer it).
class StandInTrackingConsentPrompt : public ITrackingConsentPrompt {
public:
    explicit StandInTrackingConsentPrompt(std::optional<AuthorizationStatus> fixedAnswer = std::nullopt)
        : m_fixedAnswer(fixedAnswer) {}

    void Request(std::function<void(AuthorizationStatus)> answer) override;
    /// Answers the held question; nothing when none is held.
    void Answer(AuthorizationStatus status);
    bool IsAsking() const { return static_cast<bool>(m_pending); }

private:
    std::optional<AuthorizationStatus> m_fixedAnswer;
    std::function<void(AuthorizationStatus)> m_pending;
};

} // namespace framework
