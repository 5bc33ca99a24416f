/*
 * Scrolls a content rect behind a viewport by changing the content's anchored position.
 * ComputeBounds measures both rects in the viewport's local space, and CalculateOffset tells from
 * that how far the content must move to leave no gap at an edge. OnBeginDrag records the starting
 * points from which OnDrag places the content. LateUpdate does the rest once per frame: it glides
 * or springs back while no drag is on, measures the drag speed while one is, and raises
 * OnValueChanged for moves from either source.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/math/SmoothDamp.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static const auto s_scrollRectType =
    TypeRegistration<ScrollRect>("ScrollRect")
        .FullName("Engine.ScrollRect")
        .Base<Behaviour>()
        .Interface<IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler>();

namespace {

// Gaps up to this size count as closed, so rounding errors do not keep the content moving.
constexpr float kSettleEpsilon = 0.001f;

/// How far content pulled past an edge by overStretching actually moves: less and less the further.
float RubberDelta(float overStretching, float viewSize) {
    // The result nears viewSize but does not reach it: with a view of 100, a pull of 100 moves the
    // content by (1 - 1 / 1.55) * 100, about 35.5.
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

float UnscaledDeltaTime() {
    Engine* engine = Engine::Current();
    // Without an engine the step is zero, which LateUpdate takes as a reason to do nothing; it
    // divides by this value.
    return engine != nullptr ? engine->GetTime().UnscaledDeltaTime() : 0.0f;
}

} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_viewport.Get()) {
        return viewport;
    }
    // Null when no viewport is set and the own transform is not a RectTransform, so callers must
    // check.
    return AsRectTransform(&GetTransform());
}

bool ScrollRect::ComputeBounds(Bounds& bounds) const {
    const RectTransform* content = m_content.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return false;
    }
    bounds.view = viewport->GetRect();
    glm::vec2 min(std::numeric_limits<float>::max());
    glm::vec2 max(std::numeric_limits<float>::lowest());
    // Going through world space takes in scale and rotation between the two rects; the result is
    // the box around the four converted corners.
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local(viewport->InverseTransformPoint(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // Content smaller than the view counts as view-sized, placed by its pivot, so it has nowhere to scroll.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = bounds.view.Size()[axis] - (max[axis] - min[axis]);
        if (excess > 0.0f) {
            // The edge at the pivot stays put. With a view of 0..100, content at 60..100 and pivot
            // 1, excess is 60, shift is 30 and the centre moves from 80 to 50, giving 0..100.
            const float shift = excess * (content->Pivot()[axis] - 0.5f);
            const float centre = (min[axis] + max[axis]) * 0.5f - shift;
            min[axis] = centre - bounds.view.Size()[axis] * 0.5f;
            max[axis] = centre + bounds.view.Size()[axis] * 0.5f;
        }
    }
    bounds.content = Rect::FromMinMax(min, max);
    return true;
}

glm::vec2 ScrollRect::CalculateOffset(const Bounds& bounds, glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (m_movementType == MovementType::Unrestricted) {
        return offset;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) {
            continue;
        }
        const float min = bounds.content.Min()[axis] + delta[axis];
        const float max = bounds.content.Max()[axis] + delta[axis];
        const float minOffset = bounds.view.Min()[axis] - min;
        const float maxOffset = bounds.view.Max()[axis] - max;
        // ComputeBounds makes the content at least view-sized, so a gap can be open at one end
        // only. With a view of 0..100, content of 0..300 and delta 20, the start edge lands at 20
        // and the offset is -20.
        if (minOffset < -kSettleEpsilon) {
            offset[axis] = minOffset;
        } else if (maxOffset > kSettleEpsilon) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

// Locked axes keep their current value. The content must exist; callers make sure of it through
// ComputeBounds.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = m_content.Get();
    const glm::vec2 current = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) {
            position[axis] = current[axis];
        }
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    Bounds bounds;
    if (!ComputeBounds(bounds)) {
        return glm::vec2(0.0f);
    }
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
        const float pastStart = bounds.view.Min()[axis] - bounds.content.Min()[axis];
        if (hidden <= 0.0f) {
            result[axis] = pastStart > 0.0f ? 1.0f : 0.0f;
        } else {
            // Content of 300 starting at -50 in a view of 0..100 hides 200 and gives 50 / 200 =
            // 0.25. Content pulled past an edge gives values below 0 or above 1.
            result[axis] = pastStart / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

// Inverts NormalizedPosition: 0.25 with 200 hidden puts the content's start at -50. The position
// is not clamped, and Moves is not asked, so a locked axis moves too. OnValueChanged is left to
// LateUpdate, which notices the new position.
void ScrollRect::SetNormalizedAxis(int axis, float position) {
    Bounds bounds;
    if (!ComputeBounds(bounds)) {
        return;
    }
    const float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
    const float contentMin = bounds.view.Min()[axis] - position * hidden;
    RectTransform* content = m_content.Get();
    glm::vec2 anchored = content->AnchoredPosition();
    const float move = contentMin - bounds.content.Min()[axis];
    if (std::abs(move) > 0.01f) {
        anchored[axis] += move;
        content->SetAnchoredPosition(anchored);
        m_velocity[axis] = 0.0f;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops a glide as soon as a drag may follow, without waiting for OnBeginDrag.
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* viewport = Viewport();
    if (!IsActiveAndEnabled() || !m_content || viewport == nullptr) {
        return;
    }
    const std::optional<glm::vec2> local = viewport->ScreenPointToLocalPoint(eventData.position);
    if (!local) {
        return;
    }
    m_pointerStartLocal = *local;
    m_contentStartPosition = m_content->AnchoredPosition();
    // Set last, once both starting points are stored, because OnDrag trusts them whenever this
    // flag is on.
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Bounds bounds;
    if (!m_dragging || !IsActiveAndEnabled() || !ComputeBounds(bounds)) {
        return;
    }
    const std::optional<glm::vec2> local = Viewport()->ScreenPointToLocalPoint(eventData.position);
    if (!local) {
        return;
    }
    // Measured from the start of the drag, not from the previous event, so errors do not add up
    // and a pull past the edge undoes itself when the pointer returns.
    glm::vec2 position = m_contentStartPosition + (*local - m_pointerStartLocal);
    // The bounds hold the content where it is now, so the delta is taken from the current
    // position.
    const glm::vec2 offset = CalculateOffset(bounds, position - m_content->AnchoredPosition());
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The full offset has already put the content on the edge; this lets part of the
                // pull through. In a view of 100, a pull 100 too far has offset -100 and ends
                // about 35.5 past the edge.
                position[axis] -= RubberDelta(offset[axis], bounds.view.Size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, as LateUpdate glides on with it.
    m_dragging = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    Bounds bounds;
    const float deltaTime = UnscaledDeltaTime();
    if (!ComputeBounds(bounds) || deltaTime <= 0.0f) {
        return;
    }
    RectTransform& content = *m_content;
    const glm::vec2 offset = CalculateOffset(bounds, glm::vec2(0.0f));
    if (!m_dragging && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content.AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!Moves(axis)) {
                // Tested before inertia, so the content springs back even with inertia off.
                m_velocity[axis] = 0.0f;
            } else if (m_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity, deltaTime);
                m_velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (m_inertia) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, a
                // velocity of 1000 is 135 after one second, however many steps that took.
                m_velocity[axis] *= std::pow(m_decelerationRate, deltaTime);
                // The decay alone would only creep towards zero, so slow glides are cut off here.
                if (std::abs(m_velocity[axis]) < 1.0f) {
                    m_velocity[axis] = 0.0f;
                }
                position[axis] += m_velocity[axis] * deltaTime;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            // The bounds were measured before this step, so the planned move is passed as the
            // delta.
            position += CalculateOffset(bounds, position - content.AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia) {
        const glm::vec2 dragVelocity = (content.AnchoredPosition() - m_previousPosition) / deltaTime;
        // Blends in the latest drag speed to even out jitter: a 0.02 s frame takes over 20% of the
        // difference, one of 0.1 s or more all of it.
        m_velocity = m_velocity + (dragVelocity - m_velocity) * Clamp01(deltaTime * 10.0f);
    }
    // Must come after the drag velocity, which needs the previous frame's position. It also
    // catches moves made by other code.
    if (content.AnchoredPosition() != m_previousPosition) {
        m_previousPosition = content.AnchoredPosition();
        OnValueChanged.Invoke(NormalizedPosition());
    }
}

} // namespace engine
