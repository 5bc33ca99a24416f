#pragma once

#include "framework/modules/IModuleTemplateInstantiator.h"

namespace framework {

/// Makes module template instances with the engine's template injection: each instance gets a child
/// container of its own, into which the root's TemplateModuleInstaller binds the module's parts.
class TemplateModuleInstantiator : public IModuleTemplateInstantiator {
public:
    bool InstantiateModule(const engine::AssetOperationHandle& loadedTemplate,
                           engine::DiContainer& parent) override;
};

} // namespace framework
