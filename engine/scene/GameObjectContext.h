#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/ObjectContext.h"

namespace engine {

/// The context of one template instance, added to its root when the instance gets a container of its
/// own: a child of the container it was instantiated through, installed by the root's component
/// installers, injecting the instance's components before any of them awakes.
class GameObjectContext : public ObjectContext {
public:
    GameObjectContext() = default;

    /// Installs a child container of the parent named after the object, then injects the components.
    void Install(DiContainer& parent, const std::vector<Handle<Component>>& components);
};

} // namespace engine
