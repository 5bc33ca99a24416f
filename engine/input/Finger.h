#pragma once

#include <glm/glm.hpp>

namespace engine {

/// One touch (the mouse is finger 0), in screen pixels with the origin bottom-left.
struct Finger {
    int index = 0;
    glm::vec2 screenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    glm::vec2 lastScreenPosition{0.0f};
    /// Real seconds since the finger went down.
    float age = 0.0f;
    /// True while the finger touches the screen.
    bool set = false;
    /// True in the frame it went down or up.
    bool down = false;
    bool up = false;
    /// The finger went down on a UI element that blocks raycasts; world input ignores it.
    bool startedOverGui = false;

    glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    glm::vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
};

} // namespace engine
