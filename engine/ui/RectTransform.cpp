/*
 * Resolves a UI rect from its parent's rect, its anchors, its pivot and its size delta. The local
 * position is the stored truth; the anchored position is measured from a cached reference point in
 * the parent. Getters sync lazily through EnsureSynced, while setters sync first, change a value
 * and then run SyncWithParent, which passes a size change on to the children. That order matters,
 * because a shift is computed from the previous reference point.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_rectTransformType =
    TypeRegistration<RectTransform>("RectTransform").FullName("Engine.RectTransform").Base<Transform>();

namespace {

glm::vec2 LerpPerAxis(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}

} // namespace

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    SetAnchors(anchor, m_anchorMax);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SetAnchors(m_anchorMin, anchor);
}

void RectTransform::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    // Syncing before the change gives a valid reference point for the old anchors. SyncWithParent
    // can then move the local position by the difference, which keeps the anchored position.
    EnsureSynced();
    if (anchorMin == m_anchorMin && anchorMax == m_anchorMax) {
        return;
    }
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    SyncWithParent(true);
    UiSystem::NotifyLayoutChanged();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    EnsureSynced();
    if (pivot == m_pivot) {
        return;
    }
    // The rect's minimum corner depends on the pivot, so the children must record their reference
    // points against the old rect before it moves.
    CatchUpChildren();
    m_pivot = pivot;
    SyncWithParent(true);
    // A pivot change leaves the size alone, so SyncWithParent doesn't reach the children by itself
    // and they are updated here.
    OnRectChanged(true);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    EnsureSynced();
    return glm::vec2(LocalPosition()) - m_anchorReference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    EnsureSynced();
    const glm::vec2 local = m_anchorReference + position;
    SetLocalPosition(glm::vec3(local, LocalPosition().z));
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    EnsureSynced();
    if (sizeDelta == m_sizeDelta) {
        return;
    }
    m_sizeDelta = sizeDelta;
    SyncWithParent(true);
    UiSystem::NotifyLayoutChanged();
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - m_sizeDelta * m_pivot;
}

// Moves the minimum corner and leaves the maximum corner in place. With pivot 0.5, size delta 100
// and position 0, the offsets are -50 and 50; setting the minimum to -30 gives a change of 20,
// position 10 and size delta 80, so the maximum is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    const glm::vec2 position = AnchoredPosition() + change * (glm::vec2(1.0f) - m_pivot);
    SetSizeDelta(m_sizeDelta - change);
    SetAnchoredPosition(position);
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + m_sizeDelta * (glm::vec2(1.0f) - m_pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    // The mirror case: the position follows by the pivot's share of the change, so the minimum
    // corner stays put.
    const glm::vec2 position = AnchoredPosition() + change * m_pivot;
    SetSizeDelta(m_sizeDelta + change);
    SetAnchoredPosition(position);
}

Rect RectTransform::GetRect() const {
    EnsureSynced();
    // The local origin is the pivot: a 100x40 rect with pivot 0.5 starts at (-50, -20).
    const glm::vec2 min = -m_pivot * m_size;
    return {min.x, min.y, m_size.x, m_size.y};
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    const glm::vec2 min = rect.Min();
    const glm::vec2 max = rect.Max();
    // Corner order is bottom-left, top-left, top-right, bottom-right.
    return {glm::vec3(min.x, min.y, 0.0f), glm::vec3(min.x, max.y, 0.0f), glm::vec3(max.x, max.y, 0.0f),
            glm::vec3(max.x, min.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    const glm::mat4& world = LocalToWorldMatrix();
    for (glm::vec3& corner : corners) {
        corner = glm::vec3(world * glm::vec4(corner, 1.0f));
    }
    return corners;
}

// Takes the bounds of the four corners, so a rotated rect gets a box larger than its own shape.
// World x and y serve as screen coordinates.
Rect RectTransform::ScreenRect() const {
    const std::array<glm::vec3, 4> corners = GetWorldCorners();
    glm::vec2 min(corners[0]);
    glm::vec2 max(corners[0]);
    for (const glm::vec3& corner : corners) {
        min = glm::min(min, glm::vec2(corner));
        max = glm::max(max, glm::vec2(corner));
    }
    return Rect::FromMinMax(min, max);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) {
        Log::Error("RectTransform::SetSizeWithCurrentAnchors on '" + Name() + "': axis must be 0 or 1");
        return;
    }
    EnsureSynced();
    glm::vec2 sizeDelta = m_sizeDelta;
    // Solves the size formula of SyncWithParent for the delta. A parent of 400 with anchors at
    // 0.25 and 0.75 contributes 200, so a size of 150 needs a delta of -50.
    sizeDelta[axis] = size - ParentRect().Size()[axis] * (m_anchorMax[axis] - m_anchorMin[axis]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 anchorMin = m_anchorMin;
    glm::vec2 anchorMax = m_anchorMax;
    // Both anchors go to the same edge, so the size delta on this axis equals the size. The other
    // axis keeps its anchors, size delta and anchored position.
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    SetAnchors(anchorMin, anchorMax);
    glm::vec2 sizeDelta = m_sizeDelta;
    sizeDelta[axis] = size;
    SetSizeDelta(sizeDelta);
    glm::vec2 position = AnchoredPosition();
    // The position is that of the pivot, measured from the edge. For inset 10, size 40 and pivot
    // 0.5 it is 30 from the left edge, but -30 from the top, since y points up.
    position[axis] = fromEnd ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
    SetAnchoredPosition(position);
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint) const {
    const glm::mat4& world = LocalToWorldMatrix();
    // Column 3 of the matrix is the rect's origin and column 2 its z axis, which together define
    // the plane to hit.
    const glm::vec3 planePoint(world[3]);
    const glm::vec3 normal(world[2]);
    // The screen looks along +z onto the canvas plane.
    const glm::vec3 direction(0.0f, 0.0f, 1.0f);
    const float facing = glm::dot(direction, normal);
    // A plane seen edge-on has no single hit point, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    const glm::vec3 origin(screenPoint, 0.0f);
    // The normal needn't have unit length, since its scale cancels out in the division.
    const float distance = glm::dot(planePoint - origin, normal) / facing;
    return glm::vec2(InverseTransformPoint(origin + direction * distance));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const std::optional<glm::vec2> local = ScreenPointToLocalPoint(screenPoint);
    return local.has_value() && GetRect().Contains(*local);
}

Rect RectTransform::ParentRect() const {
    if (const auto* parent = AsRectTransform(Parent())) {
        return parent->GetRect();
    }
    // Without a rect parent the reference point is the parent's origin and the size is the size
    // delta alone.
    return {};
}

void RectTransform::EnsureSynced() const {
    // An ancestor moved to another parent resyncs first: its new rect moves this rect's local position.
    if (const auto* parent = AsRectTransform(Parent())) {
        parent->EnsureSynced();
    }
    if (!m_synced || m_syncedParent != Parent()) {
        // Passing false keeps the local position on a first sync or after a change of parent, so
        // the anchored position is what adapts.
        const_cast<RectTransform*>(this)->SyncWithParent(false);
    }
}

// Recomputes the reference point and the size. For a parent spanning -100 to 100, moving both
// anchors from 0 to 1 takes the reference from -100 to 100, so a kept anchored position shifts the
// local one by 200. The shift needs an old reference from the same parent, hence the wasSynced
// test.
void RectTransform::SyncWithParent(bool keepAnchoredPosition) {
    const Rect parentRect = ParentRect();
    const glm::vec2 reference =
        parentRect.Min() + parentRect.Size() * LerpPerAxis(m_anchorMin, m_anchorMax, m_pivot);
    const bool wasSynced = m_synced && m_syncedParent == Parent();
    // Recorded before CatchUpChildren runs: the children's EnsureSynced calls back into this rect
    // and would recurse without end if it still counted as unsynced.
    m_syncedParent = Parent();
    m_synced = true;
    if (keepAnchoredPosition && wasSynced && reference != m_anchorReference) {
        const glm::vec3 local = LocalPosition();
        const glm::vec2 moved = glm::vec2(local) + reference - m_anchorReference;
        m_anchorReference = reference;
        SetLocalPosition(glm::vec3(moved, local.z));
    } else {
        m_anchorReference = reference;
    }
    const glm::vec2 size = parentRect.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    if (size != m_size) {
        // Unsynced children take their reference from the old size first; otherwise they would
        // miss the shift that the new size causes.
        CatchUpChildren();
        m_size = size;
        // No layout notification from here; SetAnchors and SetSizeDelta send their own.
        OnRectChanged(false);
    }
}

void RectTransform::CatchUpChildren() const {
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (const auto* child = AsRectTransform(GetChild(i))) {
            child->EnsureSynced();
        }
    }
}

void RectTransform::OnRectChanged(bool layoutAffected) {
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (auto* child = AsRectTransform(GetChild(i))) {
            // Recursion goes deeper only where a child's size changes, so a child whose anchors
            // share one point moves without its own children being visited.
            child->SyncWithParent(child->m_synced && child->m_syncedParent == this);
        }
    }
    if (layoutAffected) {
        UiSystem::NotifyLayoutChanged();
    }
}

} // namespace engine
