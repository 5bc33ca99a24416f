#include "framework/bootstrap/ApplicationStart.h"

#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "framework/bootstrap/CoreLoadingInstaller.h"
#include "framework/bootstrap/LoaderConfigs.h"
#include "framework/scenes/SceneManagerStartScenes.h"

namespace framework {

std::shared_ptr<engine::SceneOperation> ApplicationStart::Run(engine::ProjectContextHolder& holder,
                                                              engine::SceneManager& scenes) {
    engine::ProjectContext& context = holder.Project();
    CoreLoadingInstaller::ProjectContextRegistration(context);
    LoaderConfigs::ProjectContextRegistration(context);
    context.AddExtraBindings([&scenes](engine::DiContainer& container) {
        container.Bind<IStartScenes>().FromInstance(std::make_shared<SceneManagerStartScenes>(scenes));
    });
    holder.EnsureInstalled();
    holder.WatchScenes(scenes);
    return scenes.LoadSceneAsync(0);
}

} // namespace framework
