#pragma once

#include "game/loop/BaseGameState.h"

namespace game {

/// Moves on at once: to the next sub-level, or to the level's completion when none is left.
class SubLevelCompleteState : public BaseGameState {
public:
    void OnEnter() override;
};

} // namespace game
