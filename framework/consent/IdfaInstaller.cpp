/*
 * Registers the installer by name during static initialisation and, on iPhone, binds one
 * IdfaController together with an IdfaWaiter under IWaiter, whose constructor takes that
 * controller.
 */
#include "framework/consent/IdfaInstaller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Platform.h"
#include "framework/consent/IdfaController.h"
#include "framework/consent/IdfaWaiter.h"

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<IdfaInstaller>("IdfaInstaller").Base<ConfigComponentInstaller>();
}

void IdfaInstaller::InstallBindings(engine::DiContainer& container) {
    const auto platform = container.TryResolve<engine::Platform>();
    // A container with no Platform bound is treated like one for another device.
    if (!platform || !platform->IsIPhone()) {
        return;
    }
    container.Bind<IdfaController>().AsSingle();
    container.Bind<IWaiter>().To<IdfaWaiter>().AsCached();
}

} // namespace framework
