/*
 * Registers the button type and turns a pointer click into OnClick, but only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

static const auto s_buttonType = TypeRegistration<Button>("Button")
                                     .FullName("Engine.Button")
                                     .Base<Selectable>()
                                     .Interface<IPointerClickHandler>();

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Invoke();
    }
}

} // namespace engine
