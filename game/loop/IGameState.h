#pragma once

namespace game {

class BaseGameState;

/// Read access to the running game state, for screens and level objects.
class IGameState {
public:
    virtual ~IGameState() = default;
    /// The state entered last and not yet exited, or null.
    virtual BaseGameState* CurrentState() const = 0;
    /// The state exited last, or null before the first exit.
    virtual BaseGameState* PreviewState() const = 0;
};

} // namespace game
