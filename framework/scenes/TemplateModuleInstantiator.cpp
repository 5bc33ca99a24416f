#include "framework/scenes/TemplateModuleInstantiator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"

namespace framework {

bool TemplateModuleInstantiator::InstantiateModule(const engine::AssetOperationHandle& loadedTemplate,
                                                   engine::DiContainer& parent) {
    // The module reference's load gives the root's installer; the template itself is the same key's
    // shared load, already done, joined here for the instance and given back after.
    engine::AssetDatabase* database =
        loadedTemplate.IsValid() && loadedTemplate.Status() == engine::AssetStatus::Succeeded
            ? loadedTemplate.Operation()->Owner()
            : nullptr;
    engine::AssetOperationHandle templateLoad =
        database != nullptr ? database->LoadAssetAsync(loadedTemplate.Operation()->Key())
                            : engine::AssetOperationHandle();
    const auto objectTemplate =
        templateLoad.IsValid() && templateLoad.Status() == engine::AssetStatus::Succeeded
            ? templateLoad.Result().As<engine::ObjectTemplate>()
            : nullptr;
    engine::GameObject* instance =
        objectTemplate != nullptr
            ? engine::InstantiateTemplate(parent, *objectTemplate, {}, engine::InstanceContainer::Own)
            : nullptr;
    if (instance != nullptr) {
        // The module system unloads the instance; the scene that happened to be active must not.
        engine::GameObject::DontDestroyOnLoad(*instance);
    }
    const bool made = instance != nullptr;
    if (templateLoad.IsValid()) {
        templateLoad.Release();
    }
    if (objectTemplate == nullptr) {
        engine::Log::Error("TemplateModuleInstantiator: InstantiateModule: the module's template is not a "
                           "loaded object template; no instance is made");
    }
    return made;
}

} // namespace framework
