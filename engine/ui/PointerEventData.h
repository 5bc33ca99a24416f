#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

/// One pointer (finger) as the event system tracks it from down to up, handed to every handler.
struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels, origin bottom-left.
    glm::vec2 position{0.0f};
    /// Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    /// The topmost object under the pointer now (null over nothing).
    Handle<GameObject> pointerCurrentRaycast;
    /// The object the pointer is over for enter and exit.
    Handle<GameObject> pointerEnter;
    /// The object that took the press (a down or click handler), cleared when a drag takes over.
    Handle<GameObject> pointerPress;
    /// The object hit when the pointer went down.
    Handle<GameObject> rawPointerPress;
    /// The object that gets drag events.
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    /// Cleared when the press turns into a drag of something else: no click on release.
    bool eligibleForClick = false;
    /// A handler may clear it in OnInitializePotentialDrag to start dragging without the threshold.
    bool useDragThreshold = true;
};

} // namespace engine
