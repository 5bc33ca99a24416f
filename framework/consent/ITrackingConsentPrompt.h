#pragma once

#include "framework/consent/AuthorizationStatus.h"

#include <functional>

namespace framework {

/// The operating system's app-tracking consent prompt: asks once and calls back with the answer.
class ITrackingConsentPrompt {
public:
    virtual ~ITrackingConsentPrompt() = default;
    virtual void Request(std::function<void(AuthorizationStatus)> answer) = 0;
};

} // namespace framework
