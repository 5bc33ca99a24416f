#pragma once

#include <array>
#include <optional>
#include <typeinfo>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

/// An edge of the parent rect that a child can be inset from.
enum class RectEdge { Left, Right, Top, Bottom };

/// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors
/// (fractions of the parent rect), a pivot (fraction of its own rect), an anchored position
/// (pivot offset from the anchor reference point) and a size delta (size beyond the anchors' span).
/// The local position stays the truth of where the element is, so plain Transform moves and tweens
/// show up in AnchoredPosition; when the parent rect changes, the anchored position is kept.
/// Create one with GameObject::Create<RectTransform>(name, parent).
class RectTransform : public Transform {
public:
    glm::vec2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(glm::vec2 anchor);
    /// Both anchors at once, so the rect is recomputed only once.
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
    glm::vec2 Pivot() const { return m_pivot; }
    void SetPivot(glm::vec2 pivot);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta);
    /// Lower-left corner relative to the lower-left anchor.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    /// Upper-right corner relative to the upper-right anchor.
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 offset);

    /// The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    /// Corners in world space, same order. On a screen-space canvas the world is screen pixels.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The axis-aligned bounds of the world corners on the screen plane.
    Rect ScreenRect() const;

    /// Sets the size along one axis (0 = x, 1 = y), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors the rect to one parent edge, inset from it and of the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// The screen point on this rect's plane in local coordinates; none when the plane is edge-on.
    std::optional<glm::vec2> ScreenPointToLocalPoint(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

private:
    /// Recomputes the anchor reference point and size from the parent rect. With keepAnchoredPosition
    /// the local position follows a moved reference point (a parent resize, an anchor or pivot change);
    /// without, the local position stays (a new parent).
    void SyncWithParent(bool keepAnchoredPosition);
    /// Catches up after a reparent, which Transform does not announce.
    void EnsureSynced() const;
    /// Syncs the children that never were (new or reparented) with this rect as it still is: their
    /// local positions were placed in it. Called before the rect changes; else their first sync would
    /// measure those positions against the changed rect and shift them.
    void CatchUpChildren() const;
    Rect ParentRect() const;
    void OnRectChanged(bool layoutAffected);

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_sizeDelta{100.0f};
    /// The parent-local point the anchored position is measured from, as of the last sync.
    mutable glm::vec2 m_anchorReference{0.0f};
    mutable glm::vec2 m_size{100.0f};
    mutable const Transform* m_syncedParent = nullptr;
    mutable bool m_synced = false;
};

/// The transform as a rect transform, or null. Cheap for the common exact type, which the layout and
/// hit-testing passes ask about for every node.
inline RectTransform* AsRectTransform(Transform* transform) {
    if (transform == nullptr) {
        return nullptr;
    }
    if (typeid(*transform) == typeid(RectTransform)) {
        return static_cast<RectTransform*>(transform);
    }
    return dynamic_cast<RectTransform*>(transform);
}

inline const RectTransform* AsRectTransform(const Transform* transform) {
    return AsRectTransform(const_cast<Transform*>(transform));
}

} // namespace engine
