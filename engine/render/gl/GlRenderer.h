#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/render/FramePlan.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlStreamMesh.h"
#include "engine/render/gl/GlUiPainter.h"

namespace engine {

/// The OpenGL 3.3 core backend. Every call needs the context it was created with to be current.
/// The one directional light lights per vertex; with shadows on, each camera pass with casters first
/// draws the light's shadow map and lit surfaces read it per pixel.
class GlRenderer : public RenderBackend {
public:
    /// Null, with an error, when the context is older than 3.3 or a built-in program fails.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    void Render(const RenderFrame& frame, glm::ivec2 screenSize) override;
    /// Reads the screen's back buffer (call before the window swaps) or a render texture's colour.
    std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source = nullptr) override;

    /// Draw calls of the last frame (UI batches and shadow maps included).
    std::size_t DrawCalls() const { return m_drawCalls; }
    /// Texels along each side of the shadow map.
    int ShadowMapSize() const { return m_shadowMap.Size(); }
    void SetShadowMapSize(int size) { m_shadowMap.SetSize(size); }

private:
    GlRenderer() = default;
    bool Init();

    /// What lit programs need of the pass's shadow map.
    struct PassShadow {
        bool on = false;
        glm::mat4 matrix{1.0f};
        float normalOffset = 0.0f;
        glm::vec3 origin{0.0f};
        glm::vec3 axis{0.0f, 0.0f, 1.0f};
        float distance = 0.0f;
    };

    /// The frame's render-texture work, before any camera draws.
    void RunTextureCommands(const std::vector<TextureCommand>& commands);
    void DrawPass(const RenderFrame& frame, const CameraPass& pass);
    /// Draws the pass's casters into the shadow map; false when it could not.
    bool DrawShadowMap(const RenderFrame& frame, const CameraPass& pass, const ShadowProjection& projection);
    /// Fills the instance buffer with a voxel batch's instances.
    void UploadInstances(const InstancedCubeBatch& batch);
    /// Draws the bound arrays' index ranges (only range subMesh when it is not negative), as that many
    /// instances when instances is positive.
    void DrawRanges(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, int subMesh,
                    std::size_t instances);
    /// The "MaskWeight" wash of a material (none for null).
    void ApplyMask(GlProgram& program, const Material* material);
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
    /// Lit programs come twice: without shadows and reading the shadow map.
    GlProgram m_mesh;
    GlProgram m_meshShadowed;
    GlProgram m_meshGradient;
    GlProgram m_voxel;
    GlProgram m_voxelShadowed;
    GlShadowMap m_shadowMap;
    PassShadow m_passShadow;
    std::unique_ptr<GlStreamMesh> m_stream;
    Mesh m_cube = Mesh::Cube(1.0f);
    std::shared_ptr<Texture2D> m_softDot;
    GLuint m_instanceBuffer = 0;
    std::set<std::string> m_warnedShaders;
    glm::ivec2 m_screenSize{0};
    std::size_t m_drawCalls = 0;
};

} // namespace engine
