/*
 * Makes one SignalBus with the given default response and binds that very instance into the
 * container.
 */
#include "engine/signals/SignalBusInstaller.h"

#include "engine/di/DiContainer.h"

namespace engine {

void SignalBusInstaller::Install(DiContainer& container, MissingSubscriberResponse defaultResponse) {
    container.Bind<SignalBus>().FromInstance(std::make_shared<SignalBus>(defaultResponse));
}

} // namespace engine
