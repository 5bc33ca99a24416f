#pragma once

#include "engine/di/Dependencies.h"
#include "engine/platform/Platform.h"
#include "framework/utils/IDeviceScreen.h"

#include <memory>

namespace framework {

/// The engine platform's screen: portrait or landscape (left), from its aspect.
class PlatformDeviceScreen : public IDeviceScreen {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<engine::Platform>>;
    explicit PlatformDeviceScreen(std::shared_ptr<engine::Platform> platform)
        : m_platform(std::move(platform)) {}

    glm::vec2 ScreenSize() const override;
    DeviceOrientation Orientation() const override;

private:
    std::shared_ptr<engine::Platform> m_platform;
};

} // namespace framework
