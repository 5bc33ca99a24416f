#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class GameObject;

/// A method called by name on an object's components (see MessageTable).
struct EventTriggerMessage {
    Handle<GameObject> target;
    std::string method;
};

/// Turns pointer presses and clicks on its object's UI into named method calls that a template wires up,
/// so a graphic can act as a tap area without being a button.
class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    std::vector<EventTriggerMessage> m_pointerDown;
    std::vector<EventTriggerMessage> m_pointerClick;
};

} // namespace engine
