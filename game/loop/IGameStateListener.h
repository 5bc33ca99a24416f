#pragma once

namespace game {

class BaseGameState;

/// Hears every entry and exit of the game's states.
class IGameStateListener {
public:
    virtual ~IGameStateListener() = default;
    virtual void OnStateEnter(BaseGameState& state) = 0;
    virtual void OnStateExit(BaseGameState& state) = 0;
};

} // namespace game
