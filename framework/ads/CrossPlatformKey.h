#pragma once

#include "engine/platform/DeviceKind.h"

#include <string>

namespace framework {

/// A key that differs between the Android and the iPhone build of an ad network.
class CrossPlatformKey {
public:
    CrossPlatformKey() = default;
    CrossPlatformKey(std::string androidKey, std::string iosKey)
        : m_androidKey(std::move(androidKey)), m_iosKey(std::move(iosKey)) {}

    /// The Android key on Android (what this machine counts as), else the iPhone key.
    const std::string& GetKey(engine::DeviceKind device = engine::DeviceKind::Android) const {
        return device == engine::DeviceKind::Android ? m_androidKey : m_iosKey;
    }

private:
    std::string m_androidKey;
    std::string m_iosKey;
};

} // namespace framework
