#pragma once

namespace engine {

/// Which clock steps a tween.
enum class TweenUpdate {
    /// Game time in the update phase: follows the time scale, stops at scale 0.
    Scaled,
    /// Real time in the update phase, whatever the time scale.
    Unscaled,
    /// The fixed (physics) step, in the fixed-update phase.
    Fixed,
};

} // namespace engine
