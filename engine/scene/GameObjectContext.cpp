/*
 * Registers the context type and installs it on an object, collecting the installers and the
 * components to inject before the context is run.
 */
#include "engine/scene/GameObjectContext.h"

#include "engine/core/GameObject.h"
#include "engine/di/Context.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/ContainerInjection.h"
#include "engine/scene/InstallerBehaviour.h"

namespace engine {
namespace {

const auto gameObjectContextType = TypeRegistration<GameObjectContext>("GameObjectContext")
                                       .FullName("Engine.GameObjectContext")
                                       .Base<ObjectContext>();

} // namespace

void GameObjectContext::Install(DiContainer& parent, const std::vector<Handle<Component>>& components) {
    // shared_from_this needs a parent already held by a shared_ptr.
    auto context = std::make_unique<Context>(Name(), parent.shared_from_this());
    for (InstallerBehaviour* installer : GetGameObject().GetComponents<InstallerBehaviour>()) {
        AddComponentInstaller(*context, *installer);
    }
    QueueForInject(context->Container(), components);
    // Ownership moves into Run, so installers and queued components must be added before this.
    Run(std::move(context));
}

} // namespace engine
