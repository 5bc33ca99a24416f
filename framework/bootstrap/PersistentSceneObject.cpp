/*
 * Marks the owning object as persistent from Start, so a scene load before Start has run is not
 * covered.
 */
#include "framework/bootstrap/PersistentSceneObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<PersistentSceneObject>("PersistentSceneObject").Base<engine::Behaviour>();
}

void PersistentSceneObject::Start() {
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

} // namespace framework
