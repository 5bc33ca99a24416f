#pragma once

namespace game {

class FinalController;

/// A level object that ends with the final stage; the camera states of the catapult, the flight and the
/// target read the final through it.
class IFinalStageLevel {
public:
    virtual ~IFinalStageLevel() = default;
    /// The level's final, or null when it has none.
    virtual FinalController* GetFinalController() = 0;
};

} // namespace game
