#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace ui {

/// Places the active children along a curve (y as a function of x in 0..1) across its rect, evenly by
/// length from the start of the curve to its end.
class UICurveLayoutGroup : public engine::Behaviour {
public:
    void UpdateLayout();
    /// Length of the polyline through the curve at stepsCount steps from x = 0 to x = 1, in unit space.
    float CalculateCurveLength(int stepsCount) const;
    /// The point at that length along the polyline, in the rect's local space.
    glm::vec2 GetPosition(int stepsCount, float length) const;

    engine::AnimationCurve m_animationCurve;
    int m_curveStepsCount = 50;

protected:
    void Awake() override;

private:
    engine::Handle<engine::RectTransform> m_cachedRectTransform;
};

} // namespace ui
