#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Clips its children to the shape of the graphic on the same object; the drawer uses a stencil,
/// hit-testing and the draw list's scissor use the rect's screen bounds.
class Mask : public Behaviour {
public:
    /// Off hides the mask's own graphic while it still clips (and still takes hits).
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }

private:
    bool m_showMaskGraphic = true;
};

} // namespace engine
