/*
 * Holds what layout groups share: the list of children to place, the padding and alignment
 * arithmetic, and the totals reported to a parent group. A derived group collects the children,
 * stores its totals per axis and then positions each child from an edge. Changed settings or a
 * changed child list notify the UI system.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_layoutGroupType = TypeRegistration<LayoutGroup>("LayoutGroup")
                                          .FullName("Engine.LayoutGroup")
                                          .Base<Behaviour>()
                                          .Interface<ILayoutElement>();

namespace {

// One enabled element that ignores layout is enough to leave the child out; a disabled element has
// no say.
bool TakesPartInLayout(const Transform& child) {
    if (!child.GetGameObject().ActiveInHierarchy()) {
        return false;
    }
    for (const LayoutElement* element : child.GetComponents<LayoutElement>()) {
        if (element->Enabled() && element->IgnoreLayout()) {
            return false;
        }
    }
    return true;
}

} // namespace

void LayoutGroup::SetPadding(const RectOffset& padding) {
    m_padding = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    m_childAlignment = alignment;
    MarkDirty();
}

RectTransform& LayoutGroup::OwnRect() const {
    // The cast is unchecked, so a group must sit on an object whose transform is a RectTransform.
    return static_cast<RectTransform&>(GetTransform());
}

void LayoutGroup::CollectRectChildren() {
    m_rectChildren.clear();
    const Transform& own = GetTransform();
    for (std::size_t i = 0; i < own.ChildCount(); ++i) {
        auto* child = AsRectTransform(own.GetChild(i));
        if (child != nullptr && TakesPartInLayout(*child)) {
            m_rectChildren.push_back(child);
        }
    }
}

// With a size of 100, padding of 10 on both sides and content of 40, the surplus is 40; an
// alignment fraction of 0.5 gives 10 + 20 = 30. Content that doesn't fit makes the surplus
// negative, which can put the start before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + m_padding.Along(axis);
    const float availableSpace = OwnRect().GetRect().Size()[axis];
    const float surplus = availableSpace - requiredSpace;
    return m_padding.Start(axis) + surplus * AnchorFraction(m_childAlignment, axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_totals[axis] = {min, preferred, flexible};
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    const float finalSize = size >= 0.0f ? size : child.GetRect().Size()[axis];
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, finalSize);
}

void LayoutGroup::MarkDirty() {
    UiSystem::NotifyLayoutChanged();
}

void LayoutGroup::LateUpdate() {
    // Copied first because CollectRectChildren overwrites the list. The comparison covers order as
    // well as membership, so a reordered child counts as a change.
    const std::vector<RectTransform*> placed = m_rectChildren;
    CollectRectChildren();
    if (placed != m_rectChildren) {
        MarkDirty();
    }
}

} // namespace engine
