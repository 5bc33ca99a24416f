/*
 * Spreads the active children of a UI object at equal distances, measured along the curve rather
 * than along x. UpdateLayout collects the children, takes the total from CalculateCurveLength and
 * asks GetPosition for one point per child. Both helpers cut the curve into straight segments in
 * the same way, so they must be given the same step count, or the last child would miss the end of
 * the curve.
 */
#include "ui/layout/UICurveLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

namespace ui {

namespace {
const auto kType =
    engine::TypeRegistration<UICurveLayoutGroup>("UICurveLayoutGroup").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<UICurveLayoutGroup>("UICurveLayoutGroup")
                         .Field("m_animationCurve", &UICurveLayoutGroup::m_animationCurve)
                         .Field("m_curveStepsCount", &UICurveLayoutGroup::m_curveStepsCount);

/// How near two lengths count as the same point.
constexpr float kLengthTolerance = 1e-5f;
} // namespace

void UICurveLayoutGroup::Awake() {
    m_cachedRectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

float UICurveLayoutGroup::CalculateCurveLength(int stepsCount) const {
    if (m_animationCurve.Keys().empty() || stepsCount < 1) {
        return 0.0f;
    }
    // For the curve y = x and 2 steps, each segment is sqrt(0.25 + 0.25), about 0.707, and the sum
    // is about 1.414.
    const float step = 1.0f / static_cast<float>(stepsCount);
    float length = 0.0f;
    for (int i = 1; i <= stepsCount; ++i) {
        const float rise = m_animationCurve.Evaluate(step * i) - m_animationCurve.Evaluate(step * (i - 1));
        length += std::sqrt(step * step + rise * rise);
    }
    return length;
}

glm::vec2 UICurveLayoutGroup::GetPosition(int stepsCount, float length) const {
    const engine::RectTransform* rect = m_cachedRectTransform.Get();
    if (m_animationCurve.Keys().empty() || stepsCount < 1 || rect == nullptr) {
        return glm::vec2(0.0f);
    }
    const engine::Rect area = rect->GetRect();
    const float step = 1.0f / static_cast<float>(stepsCount);
    float walked = 0.0f;
    for (int i = 1; i <= stepsCount; ++i) {
        const float rise = m_animationCurve.Evaluate(step * i) - m_animationCurve.Evaluate(step * (i - 1));
        const float segment = std::sqrt(step * step + rise * rise);
        // On a flat curve with 4 steps, length 0.6 falls in the third segment: 0.5 is walked,
        // along is 0.1 / 0.25 = 0.4 and x is 0.6. The last segment takes any length left over, so
        // rounding in the sums cannot push a child past the end.
        if (walked + segment >= length - kLengthTolerance || i == stepsCount) {
            // Forward from the segment's start by the part of it still to go.
            const float along = segment > 0.0f ? std::clamp((length - walked) / segment, 0.0f, 1.0f) : 0.0f;
            const float x = step * (i - 1) + step * along;
            return glm::vec2(area.x + x * area.width, area.y + m_animationCurve.Evaluate(x) * area.height);
        }
        walked += segment;
    }
    return glm::vec2(0.0f);
}

void UICurveLayoutGroup::UpdateLayout() {
    // The layout may be asked for before Awake has filled the handle, and GetPosition gives zero
    // without it.
    if (!m_cachedRectTransform) {
        m_cachedRectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    }
    std::vector<engine::RectTransform*> children;
    for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(GetTransform().GetChild(i));
        if (child != nullptr && child->GetGameObject().ActiveSelf()) {
            children.push_back(child);
        }
    }
    if (children.empty()) {
        return;
    }
    const float length = CalculateCurveLength(m_curveStepsCount);
    // A lone child goes to the middle; the spacing below would divide by zero for it.
    if (children.size() == 1) {
        children.front()->SetAnchoredPosition(GetPosition(m_curveStepsCount, length * 0.5f));
        return;
    }
    const float spacing = length / static_cast<float>(children.size() - 1);
    for (std::size_t k = 0; k < children.size(); ++k) {
        children[k]->SetAnchoredPosition(GetPosition(m_curveStepsCount, spacing * static_cast<float>(k)));
    }
}

} // namespace ui
