#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Sends pointer events to the components of an object that implement a handler interface.
class ExecuteEvents {
public:
    template <typename Handler>
    using Method = void (Handler::*)(PointerEventData&);

    /// True when the object has an active, enabled component implementing the handler.
    template <typename Handler>
    static bool CanHandle(const GameObject& object) {
        return !Handlers<Handler>(object).empty();
    }

    /// Calls the handler on every such component of the object; false when there is none.
    /// A handler that throws is logged and the rest still run.
    template <typename Handler>
    static bool Execute(GameObject* object, PointerEventData& data, Method<Handler> method) {
        if (object == nullptr) {
            return false;
        }
        const std::vector<Handler*> handlers = Handlers<Handler>(*object);
        const Handle<GameObject> alive(object);
        for (Handler* handler : handlers) {
            if (!alive) {
                break;
            }
            Guarded("UI event", object->Name(), [&] { (handler->*method)(data); });
        }
        return !handlers.empty();
    }

    /// The object or its nearest ancestor that can handle the event, or null.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* node = object != nullptr ? &object->GetTransform() : nullptr; node != nullptr;
             node = node->Parent()) {
            if (CanHandle<Handler>(node->GetGameObject())) {
                return &node->GetGameObject();
            }
        }
        return nullptr;
    }

    /// Sends the event to the nearest object at or above the start that handles it; returns that object.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, Method<Handler> method) {
        GameObject* target = GetEventHandler<Handler>(start);
        Execute<Handler>(target, data, method);
        return target;
    }

private:
    template <typename Handler>
    static std::vector<Handler*> Handlers(const GameObject& object) {
        std::vector<Handler*> found;
        if (!object.ActiveInHierarchy()) {
            return found;
        }
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            auto* handler = dynamic_cast<Handler*>(&component);
            if (handler != nullptr && component.IsActiveAndEnabled()) {
                found.push_back(handler);
            }
        }
        return found;
    }
};

} // namespace engine
