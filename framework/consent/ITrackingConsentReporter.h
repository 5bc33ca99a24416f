#pragma once

#include <map>
#include <string>
#include <string_view>

namespace framework {

/// Where the consent answer goes as an analytics event; the analytics service implements it.
class ITrackingConsentReporter {
public:
    virtual ~ITrackingConsentReporter() = default;
    virtual void Report(std::string_view eventName, const std::map<std::string, std::string>& parameters) = 0;
};

} // namespace framework
