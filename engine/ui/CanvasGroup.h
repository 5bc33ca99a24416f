#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

/// What the canvas groups above an element allow, multiplied and combined down the hierarchy.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// This state under a group (which restarts from its own values when it ignores its parents).
    CanvasGroupState Under(const class CanvasGroup& group) const;
};

/// Fades, disables or makes click-through a whole subtree at once.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return m_alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Off makes the subtree invisible to pointer raycasts (input falls through to what is below).
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    /// The subtree starts again from this group's values, ignoring groups above.
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    /// The combined state of the enabled groups at and above the node.
    static CanvasGroupState StateAt(const Transform& node);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
