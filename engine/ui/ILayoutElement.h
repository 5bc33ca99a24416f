#pragma once

namespace engine {

/// Sizes an element asks of its layout group along one axis; negative means "no opinion".
struct LayoutSizes {
    float min = -1.0f;
    float preferred = -1.0f;
    float flexible = -1.0f;
};

/// Something on a UI object that has an opinion on its size: images, texts, layout groups and
/// layout elements. Among several, the highest priority with an opinion wins; equal priorities take the max.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// The sizes along an axis (0 = x, 1 = y), as of the last layout input calculation.
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

} // namespace engine
