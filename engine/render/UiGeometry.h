#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// One corner of a UI triangle, in the pass's target pixels.
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::White;
    /// Where the vertex lies across its quad's rect, 0..1 each way (what a gradient runs along).
    glm::vec2 local{0.0f};
};

/// The triangles of a UI quad with its fill applied (a horizontal or vertical fill shortens the rect,
/// a radial fill becomes a fan from its pivot, a border nine slices), colour times alpha; nothing when
/// fully unfilled.
void AppendUiQuad(const UiQuad& quad, std::vector<UiVertex>& out);
/// Two triangles covering a rect with a uv rect (u min, v min, u max, v max) in one colour.
void AppendRect(const Rect& rect, const glm::vec4& uv, const Color& color, std::vector<UiVertex>& out);

} // namespace engine
