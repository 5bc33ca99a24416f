#pragma once

namespace techart {

/// The two argument errors of path walking, logged with their fixed texts.
struct BezierErrors {
    /// A walking step outside (0, 1].
    static void StepOutOfRange(float step);
    /// A negative distance asked of a mover.
    static void NegativeDistance(float distance);
};

} // namespace techart
