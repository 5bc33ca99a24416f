#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace techart {

/// An invisible UI element that still takes pointer hits (an input catcher without a draw call).
class NonDrawingGraphic : public engine::Graphic {
public:
    void FillDrawItem(engine::UiDrawItem& item) const override;
    /// No triangles at all.
    bool PopulateMesh(std::vector<engine::UiMeshVertex>& vertices) const override;
};

} // namespace techart
