#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/RoutineHandle.h"

#include <algorithm>
#include <utility>

namespace framework {

/// Interpolation of doubles with a float factor.
class MathExtension {
public:
    /// a + (b - a) * t, t clamped to 0..1.
    static double Lerp(double a, double b, float t) {
        return a + (b - a) * static_cast<double>(std::clamp(t, 0.0f, 1.0f));
    }
};

/// Calls a callback only when it is set.
class ActionExtention {
public:
    template <typename Action, typename... Args>
    static void SafeInvoke(const Action& action, Args&&... args) {
        if (action) {
            action(std::forward<Args>(args)...);
        }
    }
};

/// Stops a routine through a reference that may be empty, and clears the reference.
class BehaviourExtension {
public:
    static void TryStopRoutine(engine::Component& owner, engine::RoutineHandle& routine) {
        if (routine.IsRunning()) {
            owner.StopRoutine(routine);
        }
        routine = {};
    }
};

/// Activates or deactivates a component's object.
class ComponentExtensions {
public:
    static void SetActive(engine::Component& component, bool active) {
        component.GetGameObject().SetActive(active);
    }
};

} // namespace framework
