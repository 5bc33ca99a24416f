#include "engine/scene/InstallerBehaviour.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto installerBehaviourType = TypeRegistration<InstallerBehaviour>("InstallerBehaviour")
                                        .FullName("Engine.InstallerBehaviour")
                                        .Base<Behaviour>()
                                        .Interface<ComponentInstaller>();

} // namespace
} // namespace engine
