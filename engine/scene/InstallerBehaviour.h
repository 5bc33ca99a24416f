#pragma once

#include "engine/core/Behaviour.h"
#include "engine/di/Installer.h"

namespace engine {

class Context;

/// A component installer on a scene object or a template root: scene contexts list them by reference,
/// and a template whose root carries one gets a container of its own when instantiated with injection.
/// Derived classes override InstallBindings and register with .Base<InstallerBehaviour>().
class InstallerBehaviour : public Behaviour, public ComponentInstaller {
protected:
    InstallerBehaviour() = default;
};

/// Lists the installer among the context's component installers without owning it: its object does, and
/// the context drops the list once installed.
void AddComponentInstaller(Context& context, InstallerBehaviour& installer);

} // namespace engine
