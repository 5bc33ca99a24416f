#pragma once

#include "engine/assets/ComponentReference.h"
#include "engine/core/Behaviour.h"
#include "engine/di/Installer.h"

namespace framework {

/// The component installer on the root of a module's object template: binds the module parts found under
/// the instance's root into the instance's container.
class TemplateModuleInstaller : public engine::Behaviour, public engine::ComponentInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

/// A reference to a module's object template.
using ModuleAssetReference = engine::ComponentReference<TemplateModuleInstaller>;

} // namespace framework
