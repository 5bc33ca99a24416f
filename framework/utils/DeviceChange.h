#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "framework/utils/IDeviceScreen.h"

#include <glm/vec2.hpp>

#include <memory>

namespace framework {

/// Watches the screen size and the device orientation every CheckDelay seconds and tells the shared
/// events when either changes. Each instance watches while it lives.
class DeviceChange : public engine::Behaviour, public engine::IInjectable {
public:
    using InjectDeps = engine::Deps<engine::Dep<IDeviceScreen>>;

    /// Seconds between checks, read when watching starts.
    static inline float CheckDelay = 0.5f;
    /// Shared by every instance: screen code subscribes without holding one.
    static inline engine::Event<glm::vec2> OnResolutionChange;
    static inline engine::Event<DeviceOrientation> OnOrientationChange;

    void Inject(std::shared_ptr<IDeviceScreen> screen) { m_screen = std::move(screen); }
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    engine::Routine Watch();

    std::shared_ptr<IDeviceScreen> m_screen;
    glm::vec2 resolution{0.0f};
    DeviceOrientation orientation = DeviceOrientation::Unknown;
};

} // namespace framework
