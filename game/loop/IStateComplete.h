#pragma once

#include "engine/core/Event.h"

namespace game {

/// Asks the running state to complete (the home panel's start button).
class IStateComplete {
public:
    virtual ~IStateComplete() = default;
    virtual engine::Event<>& OnStateCompleteEvent() = 0;
    virtual void OnStateComplete() = 0;
};

} // namespace game
