#pragma once

#include <vector>

#include "engine/render/gl/GlResourceCache.h"

namespace engine {

/// World triangles rebuilt every frame (line ribbons, particle quads), streamed into one buffer.
class GlStreamMesh {
public:
    GlStreamMesh();
    ~GlStreamMesh();
    GlStreamMesh(const GlStreamMesh&) = delete;
    GlStreamMesh& operator=(const GlStreamMesh&) = delete;

    std::vector<GlMeshVertex>& Vertices() { return m_vertices; }
    /// Draws the collected triangles with the program in use, then clears them. False when empty.
    bool Draw();

private:
    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    std::vector<GlMeshVertex> m_vertices;
};

} // namespace engine
