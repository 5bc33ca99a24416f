#pragma once

#include "engine/di/Installer.h"
#include "engine/signals/SignalBus.h"

namespace engine {

/// Binds one SignalBus into a container, made at once so installers can declare signals on it.
class SignalBusInstaller : public Installer {
public:
    explicit SignalBusInstaller(
        MissingSubscriberResponse defaultResponse = MissingSubscriberResponse::Warning)
        : m_defaultResponse(defaultResponse) {}

    void InstallBindings(DiContainer& container) override { Install(container, m_defaultResponse); }

    static void Install(DiContainer& container,
                        MissingSubscriberResponse defaultResponse = MissingSubscriberResponse::Warning);

private:
    MissingSubscriberResponse m_defaultResponse;
};

} // namespace engine
