#pragma once

#include "engine/render/RenderFrameSource.h"
#include "techart/tools/Gizmos.h"

namespace techart {

/// A component side that draws debug lines into every frame while it is on: the toolkit's editor
/// drawing, shown in the window.
class GizmoSource : public engine::RenderFrameSource {
public:
    void AppendToFrame(engine::RenderFrame& frame) final;

protected:
    /// From the component's OnEnable and OnDisable.
    void StartGizmos();
    void StopGizmos();
    virtual void OnDrawGizmos(Gizmos& gizmos) = 0;

private:
    bool m_drawing = false;
};

} // namespace techart
