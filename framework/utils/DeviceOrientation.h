#pragma once

#include <cstdint>

namespace framework {

/// How the device is held, as the operating system reports it.
enum class DeviceOrientation : std::int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

} // namespace framework
