#pragma once

#include "framework/utils/DeviceOrientation.h"

#include <glm/vec2.hpp>

namespace framework {

/// Where DeviceChange reads the screen size and the device orientation.
class IDeviceScreen {
public:
    virtual ~IDeviceScreen() = default;
    virtual glm::vec2 ScreenSize() const = 0;
    virtual DeviceOrientation Orientation() const = 0;
};

} // namespace framework
