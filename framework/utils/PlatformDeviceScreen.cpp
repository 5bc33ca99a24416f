/*
 * Adapts the engine platform to the screen interface: sizes become floats, and an orientation
 * other than the platform's Portrait is reported as LandscapeLeft.
 */
#include "framework/utils/PlatformDeviceScreen.h"

namespace framework {

glm::vec2 PlatformDeviceScreen::ScreenSize() const {
    return {static_cast<float>(m_platform->ScreenWidth()), static_cast<float>(m_platform->ScreenHeight())};
}

DeviceOrientation PlatformDeviceScreen::Orientation() const {
    return m_platform->Orientation() == engine::ScreenOrientation::Portrait
               ? DeviceOrientation::Portrait
               : DeviceOrientation::LandscapeLeft;
}

} // namespace framework
