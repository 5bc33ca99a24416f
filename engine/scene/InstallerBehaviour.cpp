/*
 * Registers the installer base type and adds installers to a context's list without sharing
 * ownership.
 */
#include "engine/scene/InstallerBehaviour.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Context.h"

namespace engine {
namespace {

const auto installerBehaviourType = TypeRegistration<InstallerBehaviour>("InstallerBehaviour")
                                        .FullName("Engine.InstallerBehaviour")
                                        .Base<Behaviour>()
                                        .Interface<ComponentInstaller>();

} // namespace

void AddComponentInstaller(Context& context, InstallerBehaviour& installer) {
    // An empty owner makes a shared_ptr that never deletes, so the installer must outlive this
    // entry.
    context.ComponentInstallers().emplace_back(std::shared_ptr<ComponentInstaller>(), &installer);
}

} // namespace engine
