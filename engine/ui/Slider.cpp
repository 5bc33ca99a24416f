/*
 * Keeps a slider's value inside its range and mirrors it into the anchors of a fill rect and a
 * handle rect. Changes of value, range or rounding go through Set, which clamps, stores, redraws
 * and then raises the event. Pointer presses and drags enter through SetFromPointer, which turns a
 * screen position into a 0 to 1 fraction and ends in the same Set. Direction is reduced to an axis
 * index and a reversed flag, which drawing and pointer input share, so both must use them alike.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static const auto s_sliderType = TypeRegistration<Slider>("Slider")
                                     .FullName("Engine.Slider")
                                     .Base<Selectable>()
                                     .Interface<IDragHandler, IInitializePotentialDragHandler>();

void Slider::SetMinValue(float value) {
    m_minValue = value;
    // Re-applies the stored value to the new range. Raising the minimum to 0.5 while the value is
    // 0.2 moves it to 0.5 and raises OnValueChanged.
    Set(m_value, true);
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero, so an empty range counts as the start.
    return m_maxValue == m_minValue ? 0.0f : InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(LerpUnclamped(m_minValue, m_maxValue, Clamp01(normalized)));
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    // The bounds may be given in either order: a minimum of 10 and a maximum of 0 clamp to 0..10.
    const float low = std::min(m_minValue, m_maxValue);
    const float high = std::max(m_minValue, m_maxValue);
    float clamped = Clamp(value, low, high);
    if (m_wholeNumbers) {
        clamped = std::round(clamped);
    }
    const bool changed = clamped != m_value;
    m_value = clamped;
    // Redrawn even when the value stays, because the range may have moved under it. Listeners run
    // last and see the finished state.
    UpdateVisuals();
    if (changed && notify) {
        OnValueChanged.Invoke(m_value);
    }
}

int Slider::Axis() const {
    return (m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::Reversed() const {
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        if (Reversed()) {
            // Reversed fills grow from the far edge: 0.25 spans anchors 0.75 to 1.
            anchorMin[axis] = 1.0f - normalized;
        } else {
            anchorMax[axis] = normalized;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        const float at = Reversed() ? 1.0f - normalized : normalized;
        anchorMin[axis] = at;
        anchorMax[axis] = at;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    // The value follows the pointer across the area the handle (or else the fill) moves in.
    RectTransform* moving = m_handleRect ? m_handleRect.Get() : m_fillRect.Get();
    const auto* area = moving != nullptr ? AsRectTransform(moving->Parent()) : nullptr;
    if (area == nullptr) {
        area = AsRectTransform(&GetTransform());
    }
    if (area == nullptr) {
        return;
    }
    const std::optional<glm::vec2> local = area->ScreenPointToLocalPoint(eventData.position);
    const Rect rect = area->GetRect();
    const int axis = Axis();
    if (!local || rect.Size()[axis] <= 0.0f) {
        return;
    }
    // With Min -100 and size 200, a local 60 gives 0.8, or 0.2 when reversed.
    const float along = Clamp01(((*local)[axis] - rect.Min()[axis]) / rect.Size()[axis]);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) {
        SetFromPointer(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        SetFromPointer(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace engine
