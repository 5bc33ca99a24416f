/*
 * Colours a rect's vertices from a gradient whose axis is turned by direction. Both ways of
 * setting the angle, the registered property and direct calls, go through SetDirection and its
 * clamp.
 */
#include "techart/tools/UIGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Color32.h"
#include "engine/ui/UiDrawList.h"

namespace techart {
namespace {

constexpr float kPi = 3.1415927f;

} // namespace

static const auto s_registration = engine::TypeRegistration<UIGradient>("UIGradient").Base<engine::Graphic>();

const engine::FieldRegistration<UIGradient> UIGradient::s_fields =
    engine::FieldRegistration<UIGradient>()
        .Field("gradient", &UIGradient::gradient)
        .Property<float>("direction",
                         [](UIGradient& graphic, const float& radians) { graphic.SetDirection(radians); });

void UIGradient::SetDirection(float radians) {
    // Clamps and does not wrap: 4.0 becomes pi, not 4.0 - 2 pi.
    direction = std::clamp(radians, -kPi, kPi);
}

void UIGradient::FillDrawItem(engine::UiDrawItem& item) const {
    item.kind = engine::UiDrawKind::Image;
}

bool UIGradient::PopulateMesh(std::vector<engine::UiMeshVertex>& vertices) const {
    AddRectMesh(vertices);
    const float s = std::sin(direction);
    const float c = std::cos(direction);
    for (engine::UiMeshVertex& vertex : vertices) {
        // The uv range 0..1 is stretched to -1..1 around the centre. With direction pi/2 only u
        // counts, so the left edge gets -1 and the right edge 1.
        const float value = c * (2.0f * vertex.uv.y - 1.0f) + s * (2.0f * vertex.uv.x - 1.0f);
        vertex.color = engine::Color32::FromColor(gradient.Evaluate(value)).ToColor();
    }
    return true;
}

} // namespace techart
