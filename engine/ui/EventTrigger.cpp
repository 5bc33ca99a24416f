/*
 * Turns pointer presses and clicks into named method calls on other objects. An event arrives
 * through a handler override, which passes its message list to Send if the component is enabled,
 * and Send goes through that list in order. The event data is not forwarded to the called methods.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

const auto kType = TypeRegistration<EventTrigger>("EventTrigger")
                       .FullName("Engine.EventTrigger")
                       .Base<Behaviour>()
                       .Interface<IPointerDownHandler, IPointerClickHandler>();
// The message struct is registered too, because the two lists registered below hold elements of
// this type.
const auto kMessageFields = FieldRegistration<EventTriggerMessage>("EventTriggerMessage")
                                .Field("target", &EventTriggerMessage::target)
                                .Field("method", &EventTriggerMessage::method);
const auto kFields = FieldRegistration<EventTrigger>("EventTrigger")
                         .Field("m_pointerDown", &EventTrigger::m_pointerDown)
                         .Field("m_pointerClick", &EventTrigger::m_pointerClick);

void Send(const std::vector<EventTriggerMessage>& messages) {
    // A handler may change the list's owner, so the calls go over a copy.
    const std::vector<EventTriggerMessage> copy = messages;
    for (const EventTriggerMessage& message : copy) {
        // The handle is resolved at this message's turn, so a target destroyed by an earlier
        // message is skipped and the rest still go out.
        if (GameObject* target = message.target.Get()) {
            SendMessage(*target, message.method, {}, true);
        }
    }
}

} // namespace

void EventTrigger::OnPointerDown(PointerEventData&) {
    if (Enabled()) {
        Send(m_pointerDown);
    }
}

void EventTrigger::OnPointerClick(PointerEventData&) {
    if (Enabled()) {
        Send(m_pointerClick);
    }
}

} // namespace engine
