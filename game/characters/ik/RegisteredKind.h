#pragma once

#include <string_view>

namespace engine {
class Component;
class Object;
class Transform;
} // namespace engine

namespace game {

// The body reads which kind of level shows it and which kind of person owns it by registered class name,
// so the characters do not depend on the level and person kinds built on top of them.

/// True when the object's registered class is the named one or derives from it.
bool IsRegisteredAs(const engine::Object* object, std::string_view typeName);
/// The first component of the named registered class on the transform's parents (not itself), or null.
engine::Component* FindRegisteredInParents(const engine::Transform& transform, std::string_view typeName);

} // namespace game
