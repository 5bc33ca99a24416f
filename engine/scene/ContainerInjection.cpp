/*
 * Connects components to a container in two ways: a callback that injects a new component
 * directly, and a queue that lets the container decide when to inject. Both find injectable
 * components with a dynamic_cast and pass over the rest, so callers can hand in any component.
 */
#include "engine/scene/ContainerInjection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/di/DiContainer.h"

namespace engine {

ComponentCallback InjectFrom(std::weak_ptr<DiContainer> container) {
    return [container = std::move(container)](Component& component) {
        // The lock keeps the container alive until InjectDependencies returns.
        const std::shared_ptr<DiContainer> live = container.lock();
        if (auto* injectable = dynamic_cast<IInjectable*>(&component);
            live != nullptr && injectable != nullptr) {
            injectable->InjectDependencies(*live);
        }
    };
}

void QueueForInject(DiContainer& container, Component& component) {
    auto* injectable = dynamic_cast<IInjectable*>(&component);
    if (injectable == nullptr) {
        return;
    }
    // The callback may run later, when the component is gone. The raw injectable pointer cannot
    // tell, so the handle is tested before it is used.
    container.QueueInjection(&component,
                             [alive = Handle<Component>(&component), injectable](DiContainer& from) {
                                 if (alive) {
                                     injectable->InjectDependencies(from);
                                 }
                             });
}

void QueueForInject(DiContainer& container, const std::vector<Handle<Component>>& components) {
    for (const Handle<Component>& component : components) {
        if (component) {
            QueueForInject(container, *component);
        }
    }
}

void InjectGameObject(DiContainer& container, GameObject& object) {
    for (Component* component : object.GetComponentsInChildren<Component>(true)) {
        QueueForInject(container, *component);
    }
}

} // namespace engine
