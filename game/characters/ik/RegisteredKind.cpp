/*
 * Answers class questions by registered name: one function tests a single object by its dynamic
 * class, the other applies that test to the components of a transform's ancestors.
 */
#include "game/characters/ik/RegisteredKind.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

bool IsRegisteredAs(const engine::Object* object, std::string_view typeName) {
    if (object == nullptr) {
        return false;
    }
    const engine::TypeInfo* wanted = engine::TypeRegistry::Instance().Find(typeName);
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(*object));
    // A name or class missing from the registry gives false.
    return wanted != nullptr && type != nullptr && type->IsA(*wanted);
}

engine::Component* FindRegisteredInParents(const engine::Transform& transform, std::string_view typeName) {
    // The nearest ancestor wins, and on one object the component with the lowest index.
    for (engine::Transform* node = transform.Parent(); node != nullptr; node = node->Parent()) {
        engine::GameObject& object = node->GetGameObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            if (IsRegisteredAs(&object.ComponentAt(i), typeName)) {
                return &object.ComponentAt(i);
            }
        }
    }
    return nullptr;
}

} // namespace game
