#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <cmath>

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

/// The point where a direction from the centre leaves the unit square, in 0..1 of the rect.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2(0.5f) + direction / reach * 0.5f;
}

void AppendRadial(const UiQuad& quad, const Color& color, std::vector<UiVertex>& out) {
    // Origins 0..3 are bottom, right, top, left, as angles from +x counter-clockwise.
    const float start = -kPi * 0.5f + static_cast<float>(quad.fillOrigin) * kPi * 0.5f;
    const float sweep =
        2.0f * kPi * std::clamp(quad.fillAmount, 0.0f, 1.0f) * (quad.fillClockwise ? -1.0f : 1.0f);
    const float end = start + sweep;
    // The square's edge is straight between corners, so the fan needs only the corners it passes.
    std::vector<float> angles{start};
    const float step = kPi * 0.5f;
    const float direction = sweep < 0.0f ? -1.0f : 1.0f;
    float corner = kPi * 0.25f + step * std::floor((start - kPi * 0.25f) / step);
    while (direction * (corner - start) <= 0.0f) {
        corner += direction * step;
    }
    for (; direction * (corner - end) < 0.0f; corner += direction * step) {
        angles.push_back(corner);
    }
    angles.push_back(end);
    const UiVertex centre = At(quad.rect, quad.uv, color, {0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(centre);
        out.push_back(At(quad.rect, quad.uv, color, SquareEdge(angles[i])));
        out.push_back(At(quad.rect, quad.uv, color, SquareEdge(angles[i + 1])));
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

void AppendUiQuad(const UiQuad& quad, std::vector<UiVertex>& out) {
    const Color color(quad.color.r, quad.color.g, quad.color.b, quad.color.a * quad.alpha);
    const float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (quad.fill != UiFillMethod::None && amount <= 0.0f) {
        return;
    }
    if (quad.fill == UiFillMethod::Radial360 && amount < 1.0f) {
        AppendRadial(quad, color, out);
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

} // namespace engine
