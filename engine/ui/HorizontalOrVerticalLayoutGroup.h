#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// A row or a column of children with spacing; it may size the children (child control) and hand
/// them the spare room (force expand, flexible sizes).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return m_childForceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { SetFlag(m_childForceExpand[0], expand); }
    bool ChildForceExpandHeight() const { return m_childForceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { SetFlag(m_childForceExpand[1], expand); }
    bool ChildControlWidth() const { return m_childControl[0]; }
    void SetChildControlWidth(bool control) { SetFlag(m_childControl[0], control); }
    bool ChildControlHeight() const { return m_childControl[1]; }
    void SetChildControlHeight(bool control) { SetFlag(m_childControl[1], control); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : m_isVertical(isVertical) {}

private:
    /// The sizes of one child along the axis as this group treats it.
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void SetFlag(bool& flag, bool value);

    bool m_isVertical;
    float m_spacing = 0.0f;
    bool m_childForceExpand[2] = {true, true};
    bool m_childControl[2] = {false, false};
    /// ChildSizes of every placed child per axis, from CalculateLayoutInput for SetLayout.
    std::vector<LayoutSizes> m_childSizes[2];
};

} // namespace engine
