#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Graphic.h"

namespace techart {

/// A UI element coloured by a gradient across it: each corner of its rect takes the gradient at
/// cos(direction) (2v - 1) + sin(direction) (2u - 1) (clamped into 0..1 by the gradient), so with
/// direction 0 the bottom edge shows the gradient's start and the top its end.
class UIGradient : public engine::Graphic {
public:
    const engine::Gradient& GetGradient() const { return gradient; }
    void SetGradient(engine::Gradient value) { gradient = std::move(value); }
    /// Radians, kept within -pi..pi.
    float Direction() const { return direction; }
    void SetDirection(float radians);

    void FillDrawItem(engine::UiDrawItem& item) const override;
    bool PopulateMesh(std::vector<engine::UiMeshVertex>& vertices) const override;

private:
    engine::Gradient gradient;
    float direction = 0.0f;

    static const engine::FieldRegistration<UIGradient> s_fields;
};

} // namespace techart
