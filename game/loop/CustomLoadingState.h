#pragma once

#include "game/loop/LoadingState.h"

namespace game {

/// The game's entry state: the framework's loading step, with the profile started at the level's first
/// sub-level first. Once left, the app's loading screen may go.
class CustomLoadingState : public LoadingState {
public:
    void OnEnter() override;
};

} // namespace game
