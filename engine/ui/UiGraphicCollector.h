#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class Graphic;
class GraphicRaycaster;

/// One active graphic with what the hierarchy above it says about drawing and hitting it.
struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    /// The raycaster of its nearest canvas that has one (enabled or not), or null.
    const GraphicRaycaster* raycaster = nullptr;
    /// Intersection of the screen rects of the masks above it; none when unclipped.
    std::optional<Rect> clip;
    CanvasGroupState group;
    /// False for a mask graphic that is hidden but still clips and takes hits.
    bool drawn = true;
};

/// The entries of one sorting canvas in draw order.
struct UiGraphicBatch {
    const Canvas* canvas = nullptr;
    std::vector<UiGraphicEntry> entries;
};

/// Walks every root canvas of the running engine and lists its graphics in draw order:
/// sorting canvases by sorting order (ties in hierarchy order), graphics depth first, parents below
/// their children. Drawing and hit-testing both read this one order.
class UiGraphicCollector {
public:
    static std::vector<UiGraphicBatch> Collect();
};

} // namespace engine
