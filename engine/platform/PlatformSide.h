#pragma once

#include "engine/platform/BridgeValue.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The native side behind the platform bridge: classes whose static methods are called by name.
class PlatformSide {
public:
    virtual ~PlatformSide() = default;
    virtual bool HasClass(const std::string& className) const = 0;
    /// Runs the method; nullopt when the class or the method does not exist.
    virtual std::optional<BridgeResult> CallStatic(const std::string& className, const std::string& method,
                                                   const std::vector<BridgeArgument>& arguments) = 0;
};

} // namespace engine
