#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/FrameSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderFrameSource.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

/// The scene side of rendering: the enabled cameras, mesh renderers and lights register here, and
/// BuildFrame turns them into the renderer's draw list. Renderers whose material uses the voxel shader
/// are grouped into instanced batches: one per mesh, layer and shared look ("_BaseColor", "ColorEnd",
/// "_MainTex"), each renderer's own "ColorStart" and "Transition" becoming its instance's. The engine's
/// enabled particle systems become one particle batch per layer; registered sources add the rest.
class RenderSystem : public FrameSystem {
public:
    /// The drawable size of the screen in pixels; cameras without a target texture map onto it.
    glm::ivec2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(glm::ivec2 size) { m_screenSize = size; }
    RenderSettings& Settings() { return m_settings; }
    /// Whether the frames built carry the mesh renderers' and particle systems' draws (on until turned
    /// off). A headless run whose renderer records nobody reads turns it off and saves building them; its
    /// frames still hold the cameras, the light, the texture work and the sources' draws.
    bool BuildsObjectDraws() const { return m_buildsObjectDraws; }
    void SetBuildsObjectDraws(bool builds) { m_buildsObjectDraws = builds; }

    /// Adds a source whose draws join every frame until it is removed (adding one twice is ignored).
    void AddSource(RenderFrameSource& source);
    void RemoveSource(const RenderFrameSource& source);

    /// Queues render-texture work for the next frame built; it runs before that frame's cameras draw.
    void QueueTextureCommand(TextureCommand command);

    /// Fills the frame from the registered objects and hands it the queued texture work (UI and lines
    /// are the caller's to add).
    void BuildFrame(RenderFrame& frame) const;
    /// Builds the frame and draws it.
    void Render(RenderBackend& renderer);

    const std::vector<Camera*>& Cameras() const { return m_cameras; }

private:
    friend class Camera;
    friend class MeshRenderer;
    friend class Light;

    void AddCamera(Camera& camera);
    void RemoveCamera(const Camera& camera);
    void AddRenderer(MeshRenderer& renderer);
    void RemoveRenderer(MeshRenderer& renderer);
    void AddLight(Light& light);
    void RemoveLight(const Light& light);
    void AppendRendererDraws(RenderFrame& frame) const;

    std::vector<Camera*> m_cameras;
    std::vector<MeshRenderer*> m_renderers;
    std::vector<Light*> m_lights;
    std::vector<RenderFrameSource*> m_sources;
    /// Handed to the next frame built, which the frame building empties.
    mutable std::vector<TextureCommand> m_textureCommands;
    glm::ivec2 m_screenSize{540, 960};
    RenderSettings m_settings;
    RenderFrame m_frame;
    bool m_buildsObjectDraws = true;
};

} // namespace engine
