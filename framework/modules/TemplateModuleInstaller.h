#pragma once

#include "engine/assets/ComponentReference.h"
#include "engine/scene/InstallerBehaviour.h"

namespace framework {

/// The component installer on the root of a module's object template: binds the module parts found under
/// the instance's root into the instance's container.
class TemplateModuleInstaller : public engine::InstallerBehaviour {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

/// A reference to a module's object template.
using ModuleAssetReference = engine::ComponentReference<TemplateModuleInstaller>;

} // namespace framework
