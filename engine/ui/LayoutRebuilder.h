#pragma once

namespace engine {

class RectTransform;

/// Runs the layout of a UI subtree: every layout group's input, children first, then every group's
/// placement, parents first; x then y.
class LayoutRebuilder {
public:
    /// Lays out the subtree now, so the caller reads final rects in the same frame.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Asks for a rebuild at the next layout pass of the UI system.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace engine
