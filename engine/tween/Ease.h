#pragma once

namespace engine {

/// The easing curves a tween can follow; each maps 0 to 0 and 1 to 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Flashes between the start and the end value (five swings), ending at the end.
    Flash,
    /// Flash with swings that speed up towards the end.
    InFlash,
    /// Flash with swings that slow down towards the end.
    OutFlash,
    /// Flash with swings that speed up and then slow down.
    InOutFlash,
};

/// The eased progress for a linear progress t in [0, 1].
float EvaluateEase(Ease ease, float t);

} // namespace engine
