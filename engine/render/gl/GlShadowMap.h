#pragma once

#include <vector>

#include "engine/render/ShadowProjection.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResourceCache.h"

namespace engine {

/// The depth image of the light's view that lit surfaces read their shadows from, with the depth-only
/// program that draws it. One map serves every pass in turn.
class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// False, with an error, when a program does not build.
    bool Init();
    int Size() const { return m_size; }
    /// Texels along each side (at least 16); the map is made again on the next Begin.
    void SetSize(int size);

    /// Binds the map's framebuffer, clears it and sets the state depth-only drawing wants; false, with
    /// an error once, when the GPU refuses the map. Soft maps are read filtered over four texels.
    bool Begin(bool soft);
    /// Leaves the depth-only state.
    void End();

    GlProgram& MeshProgram() { return m_mesh; }
    /// Draws copies of a depth mesh at the given placements, as world-space corners in one stream
    /// (with the mesh program in use): thousands of small voxels cost less placed on the CPU than drawn
    /// as instances. Returns the draw calls made.
    std::size_t DrawCopies(const GlDepthMesh& mesh, const std::vector<CubeInstance>& copies);
    /// The depth texture, set up for comparison lookups.
    GLuint Texture() const { return m_texture; }

private:
    bool Create();
    void Destroy();

    GlProgram m_mesh;
    GLuint m_streamArray = 0;
    GLuint m_streamVertices = 0;
    GLuint m_streamIndices = 0;
    std::vector<glm::vec3> m_corners;
    std::vector<std::uint32_t> m_indices;
    GLuint m_framebuffer = 0;
    GLuint m_texture = 0;
    int m_size = ShadowProjection::kDefaultMapSize;
    int m_madeSize = 0;
    bool m_soft = true;
    bool m_refused = false;
};

} // namespace engine
