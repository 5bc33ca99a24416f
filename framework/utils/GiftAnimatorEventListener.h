#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace framework {

/// Relays the gift-opening animation's end event to whoever listens.
class GiftAnimatorEventListener : public engine::Behaviour {
public:
    engine::Event<> OnGiftOpenFinishedEvent;

    /// Called by the animation's event.
    void OnGiftOpenFinished() { OnGiftOpenFinishedEvent.Invoke(); }
};

} // namespace framework
