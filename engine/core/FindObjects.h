#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

/// Components of type T on the running engine's loaded objects, in hierarchy order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Objects().FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

/// The first component of type T on the running engine's loaded objects, or null.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Objects().FindObjectOfType<T>(includeInactive) : nullptr;
}

} // namespace engine
