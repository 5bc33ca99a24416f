#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

/// Tints of a selectable's target graphic per state, times the multiplier.
struct ColorBlock {
    Color normalColor = Color::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

/// How a selectable shows its state.
enum class SelectableTransition { None, ColorTint };

/// The state a selectable shows.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// Base of controls the pointer works (buttons, sliders): the interactable flag, which canvas
/// groups above can veto, and the colour tint of a target graphic by state.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and every canvas group above allow interaction.
    bool IsInteractable() const;

    /// The graphic tinted by state; the graphic on the same object when not set.
    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    SelectableTransition Transition() const { return m_transition; }
    void SetTransition(SelectableTransition transition);

    SelectionState CurrentState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    Selectable() = default;

    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    /// Canvas groups can change what is interactable at any time; the tint follows each frame.
    void LateUpdate() override { ApplyState(); }
    /// Applies the tint of the current state to the target graphic.
    void ApplyState();

private:
    Handle<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    SelectableTransition m_transition = SelectableTransition::ColorTint;
    bool m_interactable = true;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
};

} // namespace engine
