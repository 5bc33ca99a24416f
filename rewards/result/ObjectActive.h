#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rewards {

/// Switches the object of a template-set component on or off; nothing when the component is not set.
inline void SetObjectActive(const engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(active);
    }
}
template <typename T>
void SetObjectActive(const engine::Handle<T>& component, bool active) {
    SetObjectActive(component.Get(), active);
}

} // namespace rewards
