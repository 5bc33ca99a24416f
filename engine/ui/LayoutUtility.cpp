/*
 * Combines the size opinions of the components on a UI object into one set of layout sizes. Each
 * enabled source offers its min, preferred and flexible size to three independent picks, so the
 * three winners may come from different components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static const auto s_layoutElementInterface =
    TypeRegistration<ILayoutElement>("ILayoutElement").FullName("Engine.ILayoutElement").AsInterface();

namespace {

/// One property's winner so far: highest priority, then largest value.
struct Pick {
    float value = 0.0f;
    // The lowest possible priority lets the first real opinion win, whatever its own priority is.
    int priority = std::numeric_limits<int>::min();

    void Offer(float candidate, int candidatePriority) {
        // A negative size is skipped before priorities are compared, so a high-priority source
        // without an opinion doesn't block a lower one. Offers of 50 at priority 0, then 30 and 40
        // at priority 1, end at 40.
        if (candidate < 0.0f) {
            return;
        }
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority) {
            value = std::max(value, candidate);
        }
    }
};

} // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min;
    Pick preferred;
    Pick flexible;
    const GameObject& object = rect.GetGameObject();
    // Skips the transform, which has no say; a disabled source has none either.
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(&component);
        if (element == nullptr || !component.IsActiveAndEnabled()) {
            continue;
        }
        const LayoutSizes sizes = element->GetLayoutSizes(axis);
        const int priority = element->LayoutPriority();
        min.Offer(sizes.min, priority);
        preferred.Offer(sizes.preferred, priority);
        flexible.Offer(sizes.flexible, priority);
    }
    // The picks are independent, so a min of 80 can meet a preferred size of 50; preferred is then
    // raised to 80.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

} // namespace engine
