#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A control that raises OnClick when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Click listeners: Add, Remove by id, Clear for all.
    Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
