#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value between a minimum and a maximum, shown by a fill rect and a handle and set by
/// pressing or dragging along the slider.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    /// Which way the value grows.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Raised with the new value whenever SetValue (or the pointer) changes it.
    Event<float> OnValueChanged;

    float MinValue() const { return m_minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_value; }
    /// Clamped to the range (and rounded with whole numbers).
    void SetValue(float value);
    /// Sets the value without raising OnValueChanged.
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction);

    /// Stretched from the start to the value (its anchors are driven).
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    /// Placed at the value (its anchors are driven).
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    Handle<RectTransform> m_fillRect;
    Handle<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
};

} // namespace engine
