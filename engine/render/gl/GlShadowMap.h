#pragma once

#include "engine/render/ShadowProjection.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

/// The depth image of the light's view that lit surfaces read their shadows from, with the depth-only
/// programs that draw it. One map serves every pass in turn.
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
    /// an error once, when the GPU refuses the map.
    bool Begin();
    /// Leaves the depth-only state.
    void End();

    GlProgram& MeshProgram() { return m_mesh; }
    GlProgram& InstancedProgram() { return m_instanced; }
    /// The depth texture, set up for comparison lookups.
    GLuint Texture() const { return m_texture; }

private:
    bool Create();
    void Destroy();

    GlProgram m_mesh;
    GlProgram m_instanced;
    GLuint m_framebuffer = 0;
    GLuint m_texture = 0;
    int m_size = ShadowProjection::kDefaultMapSize;
    int m_madeSize = 0;
    bool m_refused = false;
};

} // namespace engine
