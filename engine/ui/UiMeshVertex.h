#pragma once

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace engine {

/// One corner of a triangle a UI graphic makes itself: a position (in the graphic's local rect space
/// while the graphic makes it, in pixels once drawn), a texture coordinate in 0..1 of its texture and a
/// colour.
struct UiMeshVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::White;
    /// Where the corner lies across its quad's rect, 0..1 each way, as a gradient material reads it; the
    /// painter fills it in.
    glm::vec2 local{0.0f};
};

} // namespace engine
