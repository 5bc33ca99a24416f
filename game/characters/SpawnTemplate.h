#pragma once

#include <memory>

namespace engine {
class DiContainer;
class GameObject;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace game {

/// A new instance of the template under the parent, injected through the container when there is one
/// (bodies, voxels and hand items made at run time get what they need); null when it cannot be built.
engine::GameObject* SpawnTemplate(const std::shared_ptr<engine::DiContainer>& container,
                                  const engine::ObjectTemplate& objectTemplate, engine::Transform* parent);

} // namespace game
