#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Lets pointer raycasts hit the graphics of its canvas (and of nested canvases without a raycaster
/// of their own). Disabled, the canvas lets pointers through to what is below.
class GraphicRaycaster : public Behaviour {
public:
    /// Also hits graphics facing away from the screen (mirrored by a negative scale or a rotation).
    bool IgnoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { m_ignoreReversedGraphics = ignore; }

private:
    bool m_ignoreReversedGraphics = true;
};

} // namespace engine
