#include "engine/scene/ContainerInjection.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

namespace engine {

ComponentCallback InjectFrom(std::weak_ptr<DiContainer> container) {
    return [container = std::move(container)](Component& component) {
        const std::shared_ptr<DiContainer> live = container.lock();
        if (auto* injectable = dynamic_cast<IInjectable*>(&component);
            live != nullptr && injectable != nullptr) {
            injectable->InjectDependencies(*live);
        }
    };
}

} // namespace engine
