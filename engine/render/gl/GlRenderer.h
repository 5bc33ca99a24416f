#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/render/FramePlan.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlStreamMesh.h"
#include "engine/render/gl/GlUiPainter.h"

namespace engine {

/// The OpenGL 3.3 core backend. Every call needs the context it was created with to be current.
/// Shadows are not drawn; the one directional light lights per vertex.
class GlRenderer : public Renderer {
public:
    /// Null, with an error, when the context is older than 3.3 or a built-in program fails.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    void Render(const RenderFrame& frame, glm::ivec2 screenSize) override;
    /// Reads the screen's back buffer (call before the window swaps) or a render texture's colour.
    std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source = nullptr) override;

    /// Draw calls of the last frame (UI batches included).
    std::size_t DrawCalls() const { return m_drawCalls; }

private:
    GlRenderer() = default;
    bool Init();

    /// The frame's render-texture work, before any camera draws.
    void RunTextureCommands(const std::vector<TextureCommand>& commands);
    void DrawPass(const RenderFrame& frame, const CameraPass& pass);
    void DrawMesh(const RenderFrame& frame, const MeshDraw& draw, const glm::mat4& viewProjection);
    void DrawCubes(const RenderFrame& frame, const InstancedCubeBatch& batch,
                   const glm::mat4& viewProjection);
    void DrawLines(const CameraPass& pass, const glm::mat4& viewProjection);
    void DrawParticles(const CameraPass& pass, const glm::mat4& viewProjection);
    void ApplyLight(GlProgram& program, const RenderFrame& frame, bool lit);
    void UseUnlit(const glm::mat4& viewProjection);
    /// The mesh's vertex arrays reading per-instance data from the instance buffer.
    GLuint InstancedArray(GlMeshData& mesh);
    /// The program a material's shader maps to, warning once for names it does not know.
    GlProgram& ProgramFor(const Material* material, bool& lit);

    GlResourceCache m_cache;
    GlUiPainter m_ui;
    GlProgram m_mesh;
    GlProgram m_meshGradient;
    GlProgram m_voxel;
    std::unique_ptr<GlStreamMesh> m_stream;
    Mesh m_cube = Mesh::Cube(1.0f);
    std::shared_ptr<Texture2D> m_softDot;
    GLuint m_instanceBuffer = 0;
    std::set<std::string> m_warnedShaders;
    glm::ivec2 m_screenSize{0};
    std::size_t m_drawCalls = 0;
};

} // namespace engine
