#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Canvas;
class CanvasScaler;
} // namespace engine

namespace ui {

class UIPanel;

/// The canvas that holds every panel of one sorting order.
class PanelLayer : public engine::Behaviour {
public:
    /// Names the object "{name}_{order}", sets the canvas sorting order and activates the object.
    void SetLayer(int order);
    void AddPanel(UIPanel& panel);
    void RemovePanel(UIPanel& panel);

    int LayerOrder() const;
    bool HasPanel() const;
    engine::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::CanvasScaler* CanvasScaler() const { return m_canvasScaler.Get(); }

    engine::Handle<engine::Canvas> m_canvas;
    engine::Handle<engine::CanvasScaler> m_canvasScaler;

private:
    std::vector<engine::Handle<UIPanel>> m_panels;
};

} // namespace ui
