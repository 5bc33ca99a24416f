/*
 * Turns finger input into UI pointer events. Each finger that is down has its own pointer record,
 * created on press, updated on moves and removed on release. A press or move finds the topmost
 * graphic under the finger, updates hover, and then drives the press or drag handlers. The release
 * decides whether the press became a click. Handlers receive the record itself and can change it,
 * so it is read again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphicCollector.h"

namespace engine {

namespace {

// A graphic is hit only if it accepts raycasts, its groups block them, its raycaster is active and
// the point lies inside both its clip area and its rectangle. The cheap flag tests come first.
bool Hits(const UiGraphicEntry& entry, glm::vec2 point) {
    const Graphic& graphic = *entry.graphic;
    if (!graphic.RaycastTarget() || !entry.group.blocksRaycasts || entry.raycaster == nullptr ||
        !entry.raycaster->IsActiveAndEnabled()) {
        return false;
    }
    if (entry.clip && !entry.clip->Contains(point)) {
        return false;
    }
    const auto* rect = AsRectTransform(&graphic.GetTransform());
    if (rect == nullptr) {
        return false;
    }
    if (entry.raycaster->IgnoreReversedGraphics()) {
        // The screen looks along +z, so a graphic faces it while its normal points towards -z.
        const glm::vec3 normal(rect->LocalToWorldMatrix()[2]);
        // An unrotated graphic has a z of 1 and passes; one turned 180 degrees about y has -1 and
        // is skipped.
        if (normal.z < 0.0f) {
            return false;
        }
    }
    return rect->ContainsScreenPoint(point);
}

// Lists the object first and its root last; null gives an empty path.
std::vector<Transform*> PathToRoot(GameObject* object) {
    std::vector<Transform*> path;
    for (Transform* node = object != nullptr ? &object->GetTransform() : nullptr; node != nullptr;
         node = node->Parent()) {
        path.push_back(node);
    }
    return path;
}

} // namespace

EventSystem::EventSystem(InputSystem* input) : m_input(input) {
    if (m_input == nullptr) {
        return;
    }
    // The destructor removes these by index, so the order must stay down, update, up.
    m_subscriptions.push_back(
        m_input->OnFingerDown.Add([this](const Finger& f) { PointerDown(f.index, f.screenPosition); }));
    m_subscriptions.push_back(
        m_input->OnFingerUpdate.Add([this](const Finger& f) { PointerMove(f.index, f.screenPosition); }));
    m_subscriptions.push_back(
        m_input->OnFingerUp.Add([this](const Finger& f) { PointerUp(f.index, f.screenPosition); }));
    m_input->SetUiHitTest([this](glm::vec2 point) { return IsPointerOverUi(point); });
}

// Unsubscribes through m_input, so the input system must outlive this object. The callbacks
// capture this and must not remain behind.
EventSystem::~EventSystem() {
    if (m_input == nullptr) {
        return;
    }
    m_input->OnFingerDown.Remove(m_subscriptions[0]);
    m_input->OnFingerUpdate.Remove(m_subscriptions[1]);
    m_input->OnFingerUp.Remove(m_subscriptions[2]);
    m_input->SetUiHitTest(nullptr);
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> results;
    int depth = 0;
    for (const UiGraphicBatch& batch : UiGraphicCollector::Collect()) {
        for (const UiGraphicEntry& entry : batch.entries) {
            if (Hits(entry, screenPoint)) {
                results.push_back(RaycastResult{&entry.graphic->GetGameObject(), entry.graphic,
                                                batch.canvas->SortingOrder(), depth, screenPoint});
            }
            // Counts graphics that were not hit too, so depth is a place in the whole drawing
            // order, not among the hits.
            ++depth;
        }
    }
    // The collector's order puts later graphics on top, so reversing puts the topmost hit first,
    // where TopmostAt looks.
    std::reverse(results.begin(), results.end());
    return results;
}

bool EventSystem::IsPointerOverUi(glm::vec2 screenPoint) const {
    return !RaycastAll(screenPoint).empty();
}

GameObject* EventSystem::TopmostAt(glm::vec2 screenPoint) const {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
    const auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() ? &it->second : nullptr;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 screenPosition) {
    if (m_pointers.contains(pointerId)) {
        PointerUp(pointerId, screenPosition); // a lost up: finish the old press first
    }
    PointerEventData& data = m_pointers[pointerId];
    data.pointerId = pointerId;
    data.position = data.pressPosition = screenPosition;
    data.eligibleForClick = true;
    GameObject* hit = TopmostAt(screenPosition);
    data.pointerCurrentRaycast = hit;
    UpdateHover(data, hit);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // With no down handler to take the press, the nearest click handler is recorded as pressed,
    // because PointerUp clicks only when the pressed object and the click target match.
    if (pressed == nullptr) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up separately from the press, so a button inside a draggable list can be pressed
    // while the list is the drag target.
    GameObject* dragTarget = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = dragTarget;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        dragTarget, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(int pointerId, glm::vec2 screenPosition) {
    const auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) {
        return;
    }
    PointerEventData& data = it->second;
    data.delta = screenPosition - data.position;
    data.position = screenPosition;
    // The delta is stored first, so a finger at rest reads as zero movement; hover and drag are
    // left as they are.
    if (data.delta == glm::vec2(0.0f)) {
        return;
    }
    GameObject* hit = TopmostAt(screenPosition);
    data.pointerCurrentRaycast = hit;
    UpdateHover(data, hit);
    ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* dragTarget = data.pointerDrag.Get();
    if (dragTarget == nullptr) {
        return;
    }
    if (!data.dragging) {
        // Measured from the press point, not the last move, so slow movement adds up: with a
        // threshold of 10, a press at (0, 0) starts dragging at (6, 8).
        const bool pastThreshold = glm::distance(data.pressPosition, data.position) >= m_dragThreshold;
        if (data.useDragThreshold && !pastThreshold) {
            return;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(dragTarget, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // When the drag target is also the pressed object, the press is kept and a click can still
    // follow the drag.
    if (data.pointerPress.Get() != dragTarget) {
        // The drag takes the pointer: whatever was pressed is released without a click.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Fetched again because the handlers above may have changed the drag target.
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(int pointerId, glm::vec2 screenPosition) {
    if (!m_pointers.contains(pointerId)) {
        return;
    }
    // Brings hover, drag and the current raycast up to the release point before the click is
    // decided.
    PointerMove(pointerId, screenPosition);
    // The handlers below work on a copy, with the record already erased: FindPointer no longer
    // reports this finger, and a handler that starts a new press with the same id gets a fresh
    // record.
    PointerEventData data = m_pointers[pointerId];
    m_pointers.erase(pointerId);
    data.delta = glm::vec2(0.0f);

    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickTarget =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.Get());
    // A click needs the release to land on the same handler as the press, with no drag having
    // taken the pointer. Up comes before click, and click before end drag.
    if (pressed != nullptr && pressed == clickTarget && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    // A finger that lifts is over nothing any more.
    UpdateHover(data, nullptr);
}

// Only the parts of the two paths that differ are notified: moving from B to C, both children of
// A, exits B and enters C, while A hears nothing. Exits run from child to parent, enters from
// parent to child.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* over) {
    GameObject* previous = data.pointerEnter.Get();
    if (previous == over) {
        return;
    }
    const std::vector<Transform*> oldPath = PathToRoot(previous);
    const std::vector<Transform*> newPath = PathToRoot(over);
    const auto shared = [](const std::vector<Transform*>& path, Transform* node) {
        return std::find(path.begin(), path.end(), node) != path.end();
    };
    for (Transform* node : oldPath) {
        if (!shared(newPath, node)) {
            ExecuteEvents::Execute<IPointerExitHandler>(&node->GetGameObject(), data,
                                                        &IPointerExitHandler::OnPointerExit);
        }
    }
    // Set between the two loops, so exit handlers still see the old object and enter handlers the
    // new one.
    data.pointerEnter = over;
    for (auto it = newPath.rbegin(); it != newPath.rend(); ++it) {
        if (!shared(oldPath, *it)) {
            ExecuteEvents::Execute<IPointerEnterHandler>(&(*it)->GetGameObject(), data,
                                                         &IPointerEnterHandler::OnPointerEnter);
        }
    }
}

} // namespace engine
