#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class Graphic;

/// A graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    /// Position in the whole draw order; higher is drawn later, above.
    int depth = 0;
    glm::vec2 screenPosition{0.0f};
};

} // namespace engine
