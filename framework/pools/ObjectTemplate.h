#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace framework {

/// An object template as pools see it: it makes a new instance (null when it cannot). The scene
/// layer's templates are wrapped into one.
using ObjectTemplate = std::function<engine::GameObject*()>;

} // namespace framework
