#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

/// A viewport onto a larger content rect, dragged by the pointer, gliding on after release
/// (inertia, slowed by the deceleration rate per second) and pulled back inside (elastic) or
/// stopped at the edges (clamped). Time is real (unscaled) time, so paused games still scroll.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    /// What happens when the content is pulled past the viewport's edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// Raised with the normalized position whenever the content moved.
    Event<glm::vec2> OnValueChanged;

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    /// The visible area; its own rect when not set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    /// Seconds an elastic pull takes to settle back.
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    /// Fraction of the velocity kept after one second of gliding.
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    /// Content units per second.
    glm::vec2 Velocity() const { return m_velocity; }
    void SetVelocity(glm::vec2 velocity) { m_velocity = velocity; }
    bool IsDragging() const { return m_dragging; }

    /// 0 at the left / bottom end, 1 at the right / top end. Where the content fits inside the viewport:
    /// 1 when it sits past the start edge, else 0.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(1, position); }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Content and viewport bounds in the viewport's local space.
    struct Bounds {
        Rect view;
        Rect content;
    };
    bool ComputeBounds(Bounds& bounds) const;
    /// How far the content must move to sit inside the viewport after moving by delta.
    glm::vec2 CalculateOffset(const Bounds& bounds, glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedAxis(int axis, float position);
    bool Moves(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    glm::vec2 m_velocity{0.0f};
    bool m_dragging = false;
    glm::vec2 m_pointerStartLocal{0.0f};
    glm::vec2 m_contentStartPosition{0.0f};
    glm::vec2 m_previousPosition{0.0f};
};

} // namespace engine
