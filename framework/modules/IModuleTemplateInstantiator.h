#pragma once

#include "engine/assets/AssetOperationHandle.h"

namespace engine {
class DiContainer;
}

namespace framework {

/// Makes an instance of a loaded module template as an object context under a child container of the
/// parent; the scene layer's adapter implements it. The instance's TemplateModuleInstaller runs the
/// module binding step, then the context injects and starts.
class IModuleTemplateInstantiator {
public:
    virtual ~IModuleTemplateInstantiator() = default;

    /// False (logged by the implementer) when the instance could not be made.
    virtual bool InstantiateModule(const engine::AssetOperationHandle& loadedTemplate,
                                   engine::DiContainer& parent) = 0;
};

} // namespace framework
