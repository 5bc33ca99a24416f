#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace framework {

/// Activates or deactivates a component's object.
class ComponentExtensions {
public:
    static void SetActive(engine::Component& component, bool active) {
        component.GetGameObject().SetActive(active);
    }
};

} // namespace framework
