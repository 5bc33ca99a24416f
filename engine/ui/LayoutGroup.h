#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

/// Places the active children of its rect (those not ignoring layout) and reports the sizes they need.
/// The rebuild runs, per axis, every group's CalculateLayoutInput children first, then every
/// group's SetLayout parents first; x before y, so heights can depend on widths.
class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    /// Computes this group's sizes along the axis from its children's (already computed) sizes.
    virtual void CalculateLayoutInput(int axis) = 0;
    /// Places and sizes the children along the axis inside this group's current rect.
    virtual void SetLayout(int axis) = 0;

    LayoutSizes GetLayoutSizes(int axis) const override { return m_totals[axis == 1 ? 1 : 0]; }

    /// The children it places, as of the last CalculateLayoutInput along x.
    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }

protected:
    LayoutGroup() = default;

    RectTransform& OwnRect() const;
    void CollectRectChildren();
    /// Where content of the given size (padding excluded) starts along the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Puts a child at pos from the left (x) or top (y) edge; a negative size keeps its current size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);
    void MarkDirty();

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    /// Children switched on or off, added, removed or reordered since the last layout mark it dirty.
    void LateUpdate() override;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    LayoutSizes m_totals[2];
    std::vector<RectTransform*> m_rectChildren;
};

} // namespace engine
