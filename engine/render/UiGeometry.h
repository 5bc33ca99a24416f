#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/UiMeshVertex.h"

namespace engine {

/// One corner of a UI triangle, in the pass's target pixels.
using UiVertex = UiMeshVertex;

/// The quad's own triangles when it has any; else the triangles of a UI quad with its fill applied (a
/// horizontal or vertical fill shortens the rect, a radial fill becomes a fan from its pivot, a border nine
/// slices), colour times alpha; nothing when fully unfilled.
void AppendUiQuad(const UiQuad& quad, std::vector<UiVertex>& out);
/// Two triangles covering a rect with a uv rect (u min, v min, u max, v max) in one colour.
void AppendRect(const Rect& rect, const glm::vec4& uv, const Color& color, std::vector<UiVertex>& out);

} // namespace engine
