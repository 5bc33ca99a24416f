/*
 * Lays children out in one row or column. For each axis, CalculateLayoutInput records the
 * children's sizes and reports the totals, then SetLayout turns the group's real size into child
 * positions. The axis along the row or column adds sizes up and shares out space, while the other
 * axis takes the largest child and fits each one separately. The recorded sizes are matched to
 * children by index, so both must come from the same collected list.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    m_spacing = spacing;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    flag = value;
    MarkDirty();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    // A child whose size the group does not control reports its current size as both minimum and
    // preferred, so it neither shrinks nor asks for more.
    if (m_childControl[axis]) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        const float current = child.GetRect().Size()[axis];
        sizes = {current, current, 0.0f};
    }
    if (m_childForceExpand[axis]) {
        // Force expand gives a child a flexible share of at least 1, and a larger share of its own
        // is kept.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) {
        CollectRectChildren();
    }
    const float padding = Padding().Along(axis);
    // True for a row's vertical axis and a column's horizontal axis, where children do not follow
    // one another.
    const bool acrossChildren = m_isVertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    std::vector<LayoutSizes>& childSizes = m_childSizes[axis];
    childSizes.clear();
    for (const RectTransform* child : RectChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        childSizes.push_back(sizes);
        if (acrossChildren) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + m_spacing;
            totalPreferred += sizes.preferred + m_spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, and the last one is no gap. Three children of 100
    // with spacing 10 add up to 330 and need 320. An empty group has nothing to take off.
    if (!acrossChildren && !RectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    if (m_childSizes[axis].size() != RectChildren().size()) {
        CalculateLayoutInput(axis); // called on its own, outside a rebuild
    }
    const float size = OwnRect().GetRect().Size()[axis];
    const float alignment = AnchorFraction(ChildAlignment(), axis);
    const bool acrossChildren = m_isVertical != (axis == 1);
    if (acrossChildren) {
        const float innerSize = size - Padding().Along(axis);
        for (std::size_t i = 0; i < RectChildren().size(); ++i) {
            RectTransform* child = RectChildren()[i];
            const LayoutSizes& sizes = m_childSizes[axis][i];
            // With an inner size of 180, a child of minimum 50 and preferred 120 gets 120, or the
            // full 180 if it is flexible. A minimum above the inner size wins, and the child
            // overflows.
            const float space = Clamp(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = GetStartOffset(axis, space);
            if (m_childControl[axis]) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                // An uncontrolled child keeps its size and is aligned inside its slot: 40 wide in
                // a slot of 100 at alignment 0.5 starts 30 in.
                const float offsetInCell = (space - child->GetRect().Size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    const LayoutSizes totals = GetLayoutSizes(axis);
    float pos = Padding().Start(axis);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible == 0.0f) {
            // No child can take the surplus, so the whole block is shifted by the group's
            // alignment. Padding is subtracted because the preferred total includes it.
            pos = GetStartOffset(axis, totals.preferred - Padding().Along(axis));
        } else if (totals.flexible > 0.0f) {
            // Surplus goes out in proportion to flexible shares: 100 over shares of 1 and 3 gives
            // 25 and 75.
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    // Below the preferred total the children shrink towards their minimums together.
    float minToPreferred = 0.0f;
    if (totals.min != totals.preferred) {
        // With totals of 100 minimum and 300 preferred, a size of 200 gives 0.5, so a child
        // between 40 and 120 gets 80. Below the minimum total the clamp holds children at their
        // minimums and they overflow. The check above avoids dividing by zero.
        minToPreferred = Clamp01((size - totals.min) / (totals.preferred - totals.min));
    }
    for (std::size_t i = 0; i < RectChildren().size(); ++i) {
        RectTransform* child = RectChildren()[i];
        const LayoutSizes& sizes = m_childSizes[axis][i];
        const float childSize =
            LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleMultiplier;
        if (m_childControl[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->GetRect().Size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // The step uses the slot's size, not the child's own, so an uncontrolled child still takes
        // up its whole share.
        pos += childSize + m_spacing;
    }
}

} // namespace engine
