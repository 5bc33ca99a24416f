/*
 * Collects triangles on the CPU and sends them in one draw: callers append vertices, three per
 * triangle, and Draw uploads, draws and empties the list.
 */
#include "engine/render/gl/GlStreamMesh.h"

namespace engine {

GlStreamMesh::GlStreamMesh() {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    GlMeshVertex::BindAttributes();
    glBindVertexArray(0);
}

GlStreamMesh::~GlStreamMesh() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

bool GlStreamMesh::Draw() {
    if (m_vertices.empty()) {
        return false;
    }
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(GlMeshVertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    // Keeps the vector's capacity for the next fill; without it, old triangles would be drawn
    // again.
    m_vertices.clear();
    return true;
}

} // namespace engine
