#include "framework/scenes/TemplateModuleInstantiator.h"

#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"

namespace framework {

bool TemplateModuleInstantiator::InstantiateModule(const engine::AssetOperationHandle& loadedTemplate,
                                                   engine::DiContainer& parent) {
    const auto objectTemplate =
        loadedTemplate.IsValid() && loadedTemplate.Status() == engine::AssetStatus::Succeeded
            ? loadedTemplate.Result().As<engine::ObjectTemplate>()
            : nullptr;
    if (!objectTemplate) {
        engine::Log::Error("TemplateModuleInstantiator: InstantiateModule: the module's template is not a "
                           "loaded object template; no instance is made");
        return false;
    }
    return engine::InstantiateTemplate(parent, *objectTemplate, {}, engine::InstanceContainer::Own) !=
           nullptr;
}

} // namespace framework
