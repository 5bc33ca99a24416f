#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

UiVertex At(const Rect& rect, const glm::vec4& uv, const Color& color, glm::vec2 unit) {
    // unit is the point in 0..1 of the rect; uv follows it linearly.
    return {rect.Min() + unit * rect.Size(),
            {uv.x + (uv.z - uv.x) * unit.x, uv.y + (uv.w - uv.y) * unit.y},
            color};
}

/// Where a ray from a point of the unit square leaves it, in 0..1 of the rect. Directions running along
/// an edge the point sits on do not stop it there.
glm::vec2 SquareEdge(glm::vec2 centre, float angle) {
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    float reach = 2.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(direction[axis]) > 1e-6f) {
            const float bound = direction[axis] > 0.0f ? 1.0f : 0.0f;
            reach = std::min(reach, (bound - centre[axis]) / direction[axis]);
        }
    }
    return centre + direction * reach;
}

/// The pivot of a radial fill in 0..1 of the rect, and its start angle (from +x, counter-clockwise) and
/// full sweep (negative clockwise). Origins count as the fill's own: Radial360 bottom, right, top, left
/// (from the centre); Radial180 bottom, left, top, right (from that edge's middle); Radial90
/// bottom-left, top-left, top-right, bottom-right (from that corner).
struct RadialShape {
    glm::vec2 centre{0.5f};
    float start = 0.0f;
    float sweep = 0.0f;
};

RadialShape ShapeOf(const UiQuad& quad) {
    const auto origin = static_cast<float>(quad.fillOrigin & 3);
    const float turn = quad.fillClockwise ? -1.0f : 1.0f;
    RadialShape shape;
    if (quad.fill == UiFillMethod::Radial360) {
        shape.start = -kPi * 0.5f + origin * kPi * 0.5f;
        shape.sweep = 2.0f * kPi * turn;
        return shape;
    }
    const int index = quad.fillOrigin & 3;
    if (quad.fill == UiFillMethod::Radial180) {
        const glm::vec2 edgeMiddles[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        const float inward = kPi * 0.5f - origin * kPi * 0.5f;
        shape.centre = edgeMiddles[index];
        shape.start = inward - turn * kPi * 0.5f;
        shape.sweep = kPi * turn;
        return shape;
    }
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const float inward = kPi * 0.25f - origin * kPi * 0.5f;
    shape.centre = corners[index];
    shape.start = inward - turn * kPi * 0.25f;
    shape.sweep = kPi * 0.5f * turn;
    return shape;
}

void AppendRadial(const UiQuad& quad, const Color& color, std::vector<UiVertex>& out) {
    const RadialShape shape = ShapeOf(quad);
    const float sweep = shape.sweep * std::clamp(quad.fillAmount, 0.0f, 1.0f);
    const float direction = sweep < 0.0f ? -1.0f : 1.0f;
    // The square's edge is straight between corners, so the fan needs only the corners the sweep passes.
    std::vector<float> passed;
    for (const glm::vec2 corner :
         {glm::vec2(0.0f), glm::vec2(0.0f, 1.0f), glm::vec2(1.0f), glm::vec2(1.0f, 0.0f)}) {
        const glm::vec2 offset = corner - shape.centre;
        if (glm::length(offset) < 1e-6f) {
            continue;
        }
        const float along =
            std::fmod(direction * (std::atan2(offset.y, offset.x) - shape.start) + 4.0f * kPi, 2.0f * kPi);
        if (along > 1e-4f && along < std::abs(sweep) - 1e-4f) {
            passed.push_back(along);
        }
    }
    std::sort(passed.begin(), passed.end());
    std::vector<float> angles{shape.start};
    for (const float along : passed) {
        angles.push_back(shape.start + direction * along);
    }
    angles.push_back(shape.start + sweep);
    const UiVertex centre = At(quad.rect, quad.uv, color, shape.centre);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(centre);
        out.push_back(At(quad.rect, quad.uv, color, SquareEdge(shape.centre, angles[i])));
        out.push_back(At(quad.rect, quad.uv, color, SquareEdge(shape.centre, angles[i + 1])));
    }
}

/// Keeps `amount` of a span (position and size) and of its uv span, from its near or far end.
void CutLinear(float& start, float& size, float& uvMin, float& uvMax, float amount, bool fromFar) {
    const float cut = size * (1.0f - amount);
    const float uvCut = (uvMax - uvMin) * (1.0f - amount);
    size -= cut;
    if (fromFar) {
        start += cut;
        uvMin += uvCut;
    } else {
        uvMax -= uvCut;
    }
}

} // namespace

void AppendRect(const Rect& rect, const glm::vec4& uv, const Color& color, std::vector<UiVertex>& out) {
    const UiVertex a = At(rect, uv, color, {0.0f, 0.0f});
    const UiVertex b = At(rect, uv, color, {0.0f, 1.0f});
    const UiVertex c = At(rect, uv, color, {1.0f, 1.0f});
    const UiVertex d = At(rect, uv, color, {1.0f, 0.0f});
    out.insert(out.end(), {a, b, c, a, c, d});
}

void AppendSliced(const UiQuad& quad, const Color& color, std::vector<UiVertex>& out) {
    // Borders wider than the rect shrink together, so the two edges meet in the middle.
    glm::vec4 border = glm::max(quad.border, glm::vec4(0.0f));
    const glm::vec2 size = quad.rect.Size();
    const float fitX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {quad.rect.x, quad.rect.x + border.x, quad.rect.x + size.x - border.z,
                         quad.rect.x + size.x};
    const float ys[4] = {quad.rect.y, quad.rect.y + border.y, quad.rect.y + size.y - border.w,
                         quad.rect.y + size.y};
    const glm::vec4& uv = quad.uv;
    const float us[4] = {uv.x, uv.x + quad.borderUv.x, uv.z - quad.borderUv.z, uv.z};
    const float vs[4] = {uv.y, uv.y + quad.borderUv.y, uv.w - quad.borderUv.w, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            if (slice.width > 0.0f && slice.height > 0.0f) {
                AppendRect(slice, {us[column], vs[row], us[column + 1], vs[row + 1]}, color, out);
            }
        }
    }
}

namespace {

/// Turns the vertices appended since `first` about the rect's centre.
void Rotate(const UiQuad& quad, std::size_t first, std::vector<UiVertex>& out) {
    const glm::vec2 centre = quad.rect.Min() + quad.rect.Size() * 0.5f;
    const float c = std::cos(quad.rotation);
    const float s = std::sin(quad.rotation);
    for (std::size_t i = first; i < out.size(); ++i) {
        const glm::vec2 offset = out[i].position - centre;
        out[i].position = centre + glm::vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
    }
}

void AppendUnrotatedQuad(const UiQuad& quad, std::vector<UiVertex>& out) {
    if (!quad.mesh.empty()) {
        const glm::vec4& uv = quad.uv;
        for (const UiMeshVertex& vertex : quad.mesh) {
            out.push_back(
                {vertex.position,
                 {uv.x + (uv.z - uv.x) * vertex.uv.x, uv.y + (uv.w - uv.y) * vertex.uv.y},
                 Color(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a * quad.alpha)});
        }
        return;
    }
    const Color color(quad.color.r, quad.color.g, quad.color.b, quad.color.a * quad.alpha);
    const float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (quad.fill != UiFillMethod::None && amount <= 0.0f) {
        return;
    }
    const bool radial = quad.fill == UiFillMethod::Radial90 || quad.fill == UiFillMethod::Radial180 ||
                        quad.fill == UiFillMethod::Radial360;
    if (radial && amount < 1.0f) {
        AppendRadial(quad, color, out);
        return;
    }
    if (quad.fill == UiFillMethod::None && quad.border != glm::vec4(0.0f)) {
        AppendSliced(quad, color, out);
        return;
    }
    Rect rect = quad.rect;
    glm::vec4 uv = quad.uv;
    const bool fromFar = quad.fillOrigin == 1;
    if (quad.fill == UiFillMethod::Horizontal) {
        CutLinear(rect.x, rect.width, uv.x, uv.z, amount, fromFar);
    } else if (quad.fill == UiFillMethod::Vertical) {
        CutLinear(rect.y, rect.height, uv.y, uv.w, amount, fromFar);
    }
    AppendRect(rect, uv, color, out);
}

} // namespace

void AppendUiQuad(const UiQuad& quad, std::vector<UiVertex>& out) {
    const std::size_t first = out.size();
    AppendUnrotatedQuad(quad, out);
    if (quad.rotation != 0.0f) {
        Rotate(quad, first, out);
    }
}

} // namespace engine
