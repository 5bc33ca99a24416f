#pragma once

namespace techart {

/// What a control point of a path is, by its index modulo 3.
enum class ControlType : int {
    /// An anchor the path passes through.
    Position = 0,
    /// The tangent point after an anchor.
    ForwardTan = 1,
    /// The tangent point before an anchor.
    BackwardsTan = 2,
};

} // namespace techart
