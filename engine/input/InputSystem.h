#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/input/Finger.h"

namespace engine {

/// Touch input as the game reads it. The window (or a test, or the script runner)
/// feeds raw pointer and key events; BeginFrame turns them into this frame's finger
/// state and raises the finger events, so game code sees the same thing every way.
class InputSystem {
public:
    /// A swipe is a finger that moved at least this far (pixels at the reference
    /// height) and lifted within the time limit.
    static constexpr float kSwipeThreshold = 50.0f;
    static constexpr float kSwipeTimeLimit = 0.5f;

    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// Raw feed; each takes effect at the next BeginFrame, in the order given.
    void PointerDown(int index, glm::vec2 screenPosition);
    void PointerMove(int index, glm::vec2 screenPosition);
    void PointerUp(int index, glm::vec2 screenPosition);
    void BackKey();

    /// Decides whether a screen point is over a UI element that blocks raycasts; a
    /// finger that starts there is marked startedOverGui. The UI canvas installs it.
    void SetUiHitTest(std::function<bool(glm::vec2)> hitTest) { m_uiHitTest = std::move(hitTest); }

    /// Applies the queued raw events and raises the events below.
    void BeginFrame(float unscaledDeltaTime);

    const std::vector<Finger>& Fingers() const { return m_fingers; }
    const Finger* FindFinger(int index) const;
    /// Per-frame pointer state of a finger index.
    bool GetPointerDown(int index) const;
    bool GetPointer(int index) const;
    bool GetPointerUp(int index) const;
    glm::vec2 PointerPosition(int index) const;
    /// True in the frame the back key (Escape) was pressed.
    bool BackPressed() const { return m_backPressed; }

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUpdate;
    Event<const Finger&> OnFingerUp;
    Event<const Finger&> OnFingerSwipe;
    Event<> OnBack;

private:
    enum class RawKind { Down, Move, Up, Back };
    struct RawEvent {
        RawKind kind;
        int index;
        glm::vec2 position;
    };

    Finger* Find(int index);
    void Apply(const RawEvent& event);

    std::vector<RawEvent> m_queue;
    std::vector<Finger> m_fingers;
    std::function<bool(glm::vec2)> m_uiHitTest;
    bool m_backPressed = false;
};

} // namespace engine
