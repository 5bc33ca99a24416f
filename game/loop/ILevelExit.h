#pragma once

#include "engine/core/Event.h"

namespace game {

/// Asks the running state to return to the menu (the result screen when it is done).
class ILevelExit {
public:
    virtual ~ILevelExit() = default;
    virtual engine::Event<>& OnReturnToMenuEvent() = 0;
    virtual void OnReturnToMenu() = 0;
};

} // namespace game
