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
    auto context = std::make_unique<Context>(Name(), parent.shared_from_this());
    for (InstallerBehaviour* installer : GetGameObject().GetComponents<InstallerBehaviour>()) {
        // Not owned: the object owns its components; the context drops these once installed.
        context->ComponentInstallers().emplace_back(std::shared_ptr<ComponentInstaller>(), installer);
    }
    for (const Handle<Component>& component : components) {
        if (component) {
            QueueForInject(context->Container(), *component);
        }
    }
    Run(std::move(context));
}

} // namespace engine
