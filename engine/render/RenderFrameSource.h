#pragma once

namespace engine {

struct RenderFrame;

/// Something that adds its own draws to each frame the render system builds (skinned meshes bake
/// here). Registered with RenderSystem::AddSource while it should be drawn.
class RenderFrameSource {
public:
    virtual ~RenderFrameSource() = default;
    /// Called after the cameras are in the frame, so a source can skip work no camera would see.
    virtual void AppendToFrame(RenderFrame& frame) = 0;
};

} // namespace engine
