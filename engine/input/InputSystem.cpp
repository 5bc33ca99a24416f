/*
 * Collects raw pointer and back-key events in a queue and turns them into finger state once a
 * frame. The feeding functions only append; BeginFrame first ages the fingers from the last frame,
 * then applies the queue in order, then raises the events. The query functions read the state that
 * stays until the next BeginFrame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

void InputSystem::PointerDown(int index, glm::vec2 screenPosition) {
    m_queue.push_back({RawKind::Down, index, screenPosition});
}

void InputSystem::PointerMove(int index, glm::vec2 screenPosition) {
    m_queue.push_back({RawKind::Move, index, screenPosition});
}

void InputSystem::PointerUp(int index, glm::vec2 screenPosition) {
    m_queue.push_back({RawKind::Up, index, screenPosition});
}

void InputSystem::BackKey() {
    m_queue.push_back({RawKind::Back, 0, glm::vec2(0.0f)});
}

Finger* InputSystem::Find(int index) {
    const auto it = std::find_if(m_fingers.begin(), m_fingers.end(),
                                 [index](const Finger& f) { return f.index == index; });
    return it != m_fingers.end() ? &*it : nullptr;
}

const Finger* InputSystem::FindFinger(int index) const {
    return const_cast<InputSystem*>(this)->Find(index);
}

void InputSystem::Apply(const RawEvent& event) {
    if (event.kind == RawKind::Back) {
        m_backPressed = true;
        return;
    }
    Finger* finger = Find(event.index);
    if (event.kind == RawKind::Down) {
        // A finger that is still in the list is reset in place, so an index has at most one entry.
        if (finger == nullptr) {
            m_fingers.push_back(Finger{});
            finger = &m_fingers.back();
        }
        *finger = Finger{};
        finger->index = event.index;
        finger->screenPosition = finger->startScreenPosition = finger->lastScreenPosition = event.position;
        finger->set = true;
        finger->down = true;
        // Without an installed hit test no finger counts as started over the UI.
        finger->startedOverGui = m_uiHitTest && m_uiHitTest(event.position);
        return;
    }
    // This also drops moves that follow a lift in the same queue, because the lifted finger stays
    // in the list until the next frame with set false.
    if (finger == nullptr || !finger->set) {
        return; // a move or lift of a finger that never went down
    }
    finger->screenPosition = event.position;
    if (event.kind == RawKind::Up) {
        // down is left alone: a press and lift in one frame ends with down and up both true, and
        // raises OnFingerDown, then OnFingerUp, without OnFingerUpdate.
        finger->set = false;
        finger->up = true;
    }
}

void InputSystem::BeginFrame(float unscaledDeltaTime) {
    // Fingers lifted last frame are gone now; the rest start a new frame.
    std::erase_if(m_fingers, [](const Finger& f) { return !f.set; });
    for (Finger& finger : m_fingers) {
        // up needs no reset, since fingers that had it were erased just above. The last position
        // is taken before the queue is applied, so ScreenDelta covers exactly this frame's moves.
        finger.down = false;
        finger.lastScreenPosition = finger.screenPosition;
        finger.age += unscaledDeltaTime;
    }
    m_backPressed = false;

    std::vector<RawEvent> queue;
    // Emptying m_queue first lets input fed during the loop or by handlers wait for the next
    // frame.
    queue.swap(m_queue);
    for (const RawEvent& event : queue) {
        Apply(event);
    }

    // Handlers get copies: they may feed more input, which only lands next frame.
    const std::vector<Finger> fingers = m_fingers;
    for (const Finger& finger : fingers) {
        if (finger.down) {
            OnFingerDown.Invoke(finger);
        }
        if (finger.set && !finger.down) {
            OnFingerUpdate.Invoke(finger);
        }
        if (finger.up) {
            OnFingerUp.Invoke(finger);
            // Both limits are inclusive: a move from (100, 100) to (130, 140) is 50 pixels long
            // and counts.
            if (finger.age <= kSwipeTimeLimit && glm::length(finger.SwipeScreenDelta()) >= kSwipeThreshold) {
                OnFingerSwipe.Invoke(finger);
            }
        }
    }
    if (m_backPressed) {
        OnBack.Invoke();
    }
}

bool InputSystem::GetPointerDown(int index) const {
    const Finger* finger = FindFinger(index);
    return finger != nullptr && finger->down;
}

bool InputSystem::GetPointer(int index) const {
    const Finger* finger = FindFinger(index);
    // set is already false in the frame of the lift, so up keeps the pointer reported through that
    // frame.
    return finger != nullptr && (finger->set || finger->up);
}

bool InputSystem::GetPointerUp(int index) const {
    const Finger* finger = FindFinger(index);
    return finger != nullptr && finger->up;
}

glm::vec2 InputSystem::PointerPosition(int index) const {
    const Finger* finger = FindFinger(index);
    // An untracked finger reads as (0, 0), which is also a real screen corner; FindFinger tells
    // the two apart.
    return finger != nullptr ? finger->screenPosition : glm::vec2(0.0f);
}

} // namespace engine
