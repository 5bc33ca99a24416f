#include "engine/di/Installer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"

namespace engine {
namespace {

// Registered so configuration assets and components can declare them and be found as them.
const auto regInjectable = TypeRegistration<IInjectable>("IInjectable").AsInterface();
const auto regInstaller = TypeRegistration<Installer>("Installer").AsInterface();
const auto regAssetInstaller =
    TypeRegistration<AssetInstaller>("AssetInstaller").AsInterface().Interface<Installer>();
const auto regComponentInstaller =
    TypeRegistration<ComponentInstaller>("ComponentInstaller").AsInterface().Interface<Installer>();

} // namespace
} // namespace engine
