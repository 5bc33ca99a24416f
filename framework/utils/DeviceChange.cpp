/*
 * Polls the injected screen from a routine and raises the shared events when a reading differs
 * from the last one kept. Injection has to come before Start, which without a screen logs an error
 * and starts no routine. The first readings are a baseline and raise no event.
 */
#include "framework/utils/DeviceChange.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <cmath>

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<DeviceChange>("DeviceChange").Base<engine::Behaviour>();

bool IsFlatOrUnknown(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::Unknown || orientation == DeviceOrientation::FaceUp ||
           orientation == DeviceOrientation::FaceDown;
}
} // namespace

void DeviceChange::InjectDependencies(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

void DeviceChange::Start() {
    if (!m_screen) {
        engine::Log::Error("DeviceChange: Start: no IDeviceScreen was injected, so nothing is watched");
        return;
    }
    StartRoutine(Watch());
}

engine::Routine DeviceChange::Watch() {
    const float delay = CheckDelay;
    resolution = m_screen->ScreenSize();
    orientation = m_screen->Orientation();
    // Ends with its component: routines stop when it is disabled or destroyed.
    while (true) {
        const glm::vec2 screen = m_screen->ScreenSize();
        if (std::ceil(resolution.x) != screen.x || std::ceil(resolution.y) != screen.y) {
            resolution = screen;
            OnResolutionChange.Invoke(resolution);
        }
        const DeviceOrientation current = m_screen->Orientation();
        // Flat and unknown readings leave the last orientation in place, so Portrait, FaceUp,
        // Portrait raises nothing, while Portrait, FaceUp, LandscapeLeft raises one event.
        if (!IsFlatOrUnknown(current) && current != orientation) {
            orientation = current;
            OnOrientationChange.Invoke(orientation);
        }
        co_await engine::WaitForSeconds(delay);
    }
}

} // namespace framework
