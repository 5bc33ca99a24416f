#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class InputSystem;
struct Finger;

/// Turns pointers into UI events: raycasts the canvases' graphics (topmost first), then sends down,
/// up, click, enter, exit and drag events to handler components, up the hierarchy from the hit.
/// Given an input system it follows its fingers and installs its UI hit test, so world input can
/// ignore fingers that start on UI; pointers can also be fed directly.
class EventSystem {
public:
    /// Pixels a pointer must travel before a drag begins.
    static constexpr float kDefaultDragThreshold = 10.0f;

    /// Null input: fed only through PointerDown, PointerMove and PointerUp. The input system must
    /// outlive this object.
    explicit EventSystem(InputSystem* input = nullptr);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

    /// Every raycastable graphic under the point, topmost first (layout rebuilt first when dirty).
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    /// True when a graphic that blocks raycasts is under the point.
    bool IsPointerOverUi(glm::vec2 screenPoint) const;

    void PointerDown(int pointerId, glm::vec2 screenPosition);
    void PointerMove(int pointerId, glm::vec2 screenPosition);
    void PointerUp(int pointerId, glm::vec2 screenPosition);
    /// The pointer's state between its down and up, or null.
    const PointerEventData* FindPointer(int pointerId) const;

private:
    GameObject* TopmostAt(glm::vec2 screenPoint) const;
    /// Sends exit to what the pointer left and enter to what it came over, shared ancestors untouched.
    void UpdateHover(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);

    InputSystem* m_input;
    std::vector<EventHandlerId> m_subscriptions;
    std::map<int, PointerEventData> m_pointers;
    float m_dragThreshold = kDefaultDragThreshold;
};

} // namespace engine
