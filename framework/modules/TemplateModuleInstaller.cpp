/*
 * Lets a module made from an object template bind its own parts, by handing its root object to the
 * binding code that module scenes use.
 */
#include "framework/modules/TemplateModuleInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/modules/LoadModuleSceneCommand.h"

namespace framework {
namespace {

const auto regTemplateModuleInstaller =
    engine::TypeRegistration<TemplateModuleInstaller>("TemplateModuleInstaller")
        .Base<engine::InstallerBehaviour>();

} // namespace

void TemplateModuleInstaller::InstallBindings(engine::DiContainer& container) {
    // Starts from the top of the hierarchy, so the installer's own depth does not matter.
    engine::GameObject& root = GetTransform().Root().GetGameObject();
    LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(container, {&root});
}

} // namespace framework
