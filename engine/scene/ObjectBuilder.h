#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class ObjectTree;

/// Called for every component a build creates, after all fields are filled and before any Awake:
/// the place where a container injects what the components need.
using ComponentCallback = std::function<void(Component&)>;

/// Builds live objects from an ObjectTree the way a game engine instantiates: every object and
/// component is created and every field filled while the roots are inactive; then the callback
/// sees each component; only then Activate runs Awake and OnEnable in hierarchy order.
class ObjectBuilder {
public:
    /// The roots of a new copy of the tree, each a root object, inactive, at its file pose, named with
    /// the suffix. Empty, with the reason in error and nothing left behind, when a field cannot be filled.
    static std::vector<GameObject*> Create(const ObjectTree& tree, const std::string& nameSuffix,
                                           const ComponentCallback& callback, std::string& error);
    /// Sets each root active as its description says: Awake and OnEnable run for the active objects.
    static void Activate(const ObjectTree& tree, const std::vector<GameObject*>& roots);
};

} // namespace engine
