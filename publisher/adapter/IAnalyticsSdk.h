#pragma once

#include <string>

namespace publisher {

/// The analytics SDK as the error reporter uses it.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& eventName) = 0;
};

} // namespace publisher
