/*
 * Tints a target graphic to show whether a control is normal, highlighted, pressed or disabled.
 * The pointer handlers and setters only update flags or settings and then call ApplyState, which
 * derives the state afresh through CurrentState and sets the matching tint. The state itself is
 * not stored, so a new input to it needs a call to ApplyState to become visible.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

static const auto s_selectableType =
    TypeRegistration<Selectable>("Selectable")
        .FullName("Engine.Selectable")
        .Base<Behaviour>()
        .Interface<IPointerDownHandler, IPointerUpHandler, IPointerEnterHandler, IPointerExitHandler>();

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        // Drops a press in progress, so that turning the control back on does not show it as
        // pressed.
        m_pointerDown = false;
    }
    ApplyState();
}

bool Selectable::IsInteractable() const {
    // The group state is looked up on each call, not cached.
    return m_interactable && CanvasGroup::StateAt(GetTransform()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* previous = m_targetGraphic.Get(); previous != nullptr && previous != graphic) {
        // Resets the graphic being let go, which would otherwise keep the tint of the last state.
        previous->SetTint(Color::White);
    }
    m_targetGraphic = graphic;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    ApplyState();
}

void Selectable::SetTransition(SelectableTransition transition) {
    m_transition = transition;
    ApplyState();
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // A press held while the pointer leaves shows as Normal and turns to Pressed again on return,
    // as only the release clears m_pointerDown.
    if (m_pointerDown && m_pointerInside) {
        return SelectionState::Pressed;
    }
    return m_pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        m_pointerDown = true;
    }
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Tracked even while not interactable, so the highlight is right once the control can be used
    // again.
    m_pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    ApplyState();
}

void Selectable::Awake() {
    // A graphic assigned before Awake wins over the component found here.
    if (!m_targetGraphic) {
        m_targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    m_pointerDown = false;
    m_pointerInside = false;
    if (Graphic* graphic = m_targetGraphic.Get()) {
        // Set directly, because ApplyState does nothing for a disabled component.
        graphic->SetTint(Color::White);
    }
}

void Selectable::ApplyState() {
    Graphic* graphic = m_targetGraphic.Get();
    if (graphic == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    if (m_transition == SelectableTransition::None) {
        // Clears a tint left over from an earlier transition setting.
        graphic->SetTint(Color::White);
        return;
    }
    Color tint = m_colors.normalColor;
    switch (CurrentState()) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = m_colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = m_colors.pressedColor;
        break;
    case SelectionState::Disabled:
        tint = m_colors.disabledColor;
        break;
    }
    graphic->SetTint(tint * m_colors.colorMultiplier);
}

} // namespace engine
