/*
 * Prepares the application-wide context and then starts loading the first scene, returning that
 * load's operation to the caller. The order matters: registrations come first, then installation,
 * then scene watching, and the load comes last so the first scene finds all of it in place.
 */
#include "framework/bootstrap/ApplicationStart.h"

#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "framework/bootstrap/CoreLoadingInstaller.h"
#include "framework/bootstrap/LoaderConfigs.h"
#include "framework/scenes/SceneManagerSceneLoader.h"
#include "framework/scenes/SceneManagerStartScenes.h"
#include "framework/scenes/TemplateModuleInstantiator.h"
#include "framework/utils/Layers.h"

namespace framework {

std::shared_ptr<engine::SceneOperation> ApplicationStart::Run(engine::ProjectContextHolder& holder,
                                                              engine::SceneManager& scenes) {
    // Scenes and templates name layers; every name is known before the first one loads.
    Layers::DefineProjectLayers();
    engine::ProjectContext& context = holder.Project();
    CoreLoadingInstaller::ProjectContextRegistration(context);
    LoaderConfigs::ProjectContextRegistration(context);
    // The lambda keeps references to the scene manager and the holder, so both must outlive its
    // run.
    context.AddExtraBindings([&scenes, &holder](engine::DiContainer& container) {
        container.Bind<IStartScenes>().FromInstance(std::make_shared<SceneManagerStartScenes>(scenes));
        container.Bind<ISceneLoader>().FromInstance(
            std::make_shared<SceneManagerSceneLoader>(scenes, holder));
        container.Bind<IModuleTemplateInstantiator>().FromInstance(
            std::make_shared<TemplateModuleInstantiator>());
    });
    // Comes after the registrations and extra bindings, because those supply what the installation
    // binds.
    holder.EnsureInstalled();
    holder.WatchScenes(scenes);
    return scenes.LoadSceneAsync(0);
}

} // namespace framework
