/*
 * Owns the depth texture that shadows are read from and draws casters into it. Init must succeed
 * first; then each shadow pass runs Begin, its draws and End. The texture is made lazily: SetSize
 * only records the wanted size, and Begin creates the map when that differs from the size last
 * made. A refusal by the GPU is remembered, so later passes skip shadows without trying again
 * until SetSize is called.
 */
#include "engine/render/gl/GlShadowMap.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

// Builds the program before creating any GL objects, so on failure the stream names stay 0.
bool GlShadowMap::Init() {
    if (!m_mesh.Build("Shadow/Mesh", GlShaderSources::ShadowVertex(), GlShaderSources::ShadowFragment())) {
        return false;
    }
    glGenVertexArrays(1, &m_streamArray);
    glGenBuffers(1, &m_streamVertices);
    glGenBuffers(1, &m_streamIndices);
    glBindVertexArray(m_streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_streamVertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    // The index buffer binding is stored in the bound vertex array, so DrawCopies need not bind it
    // again. Unbinding it before the vertex array would erase it from there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_streamIndices);
    glBindVertexArray(0);
    return true;
}

// Returns 0 without touching GL when there is nothing to draw. The mesh program must be in use,
// since glUniform writes to the current program.
std::size_t GlShadowMap::DrawCopies(const GlDepthMesh& mesh, const std::vector<CubeInstance>& copies) {
    if (copies.empty() || mesh.corners.empty() || mesh.indices.empty()) {
        return 0;
    }
    m_corners.resize(copies.size() * mesh.corners.size());
    m_indices.resize(copies.size() * mesh.indices.size());
    glm::vec3* corner = m_corners.data();
    std::uint32_t* index = m_indices.data();
    for (std::size_t c = 0; c < copies.size(); ++c) {
        const glm::mat4& world = copies[c].world;
        // Shifts indices to this copy's own corners: with 8 corners per mesh, copy 1 starts at 8,
        // so its index 3 becomes 11.
        const auto base = static_cast<std::uint32_t>(c * mesh.corners.size());
        for (const glm::vec3& point : mesh.corners) {
            *corner++ = glm::vec3(world * glm::vec4(point, 1.0f));
        }
        for (std::uint32_t i : mesh.indices) {
            *index++ = base + i;
        }
    }
    glBindVertexArray(m_streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_streamVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_corners.size() * sizeof(glm::vec3)),
                 m_corners.data(), GL_STREAM_DRAW);
    // Lands in m_streamIndices only because m_streamArray is bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint32_t)),
                 m_indices.data(), GL_STREAM_DRAW);
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(m_mesh.Uniform("uWorld"), 1, GL_FALSE, &identity[0][0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return 1;
}

// Makes no GL calls. Sizes below 16 become 16, and clearing the refusal lets the next Begin try
// again.
void GlShadowMap::SetSize(int size) {
    m_size = std::max(size, 16);
    m_refused = false;
}

// Needs the GL context current. GL ignores the name 0, so members never created do no harm here.
GlShadowMap::~GlShadowMap() {
    Destroy();
    glDeleteVertexArrays(1, &m_streamArray);
    glDeleteBuffers(1, &m_streamVertices);
    glDeleteBuffers(1, &m_streamIndices);
}

// A made size of 0 differs from the wanted size, which makes Begin create the map anew.
void GlShadowMap::Destroy() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
    m_framebuffer = 0;
    m_texture = 0;
    m_madeSize = 0;
}

bool GlShadowMap::Create() {
    Destroy();
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_size, m_size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a comparison lookup blends the four nearest results: soft edges in one lookup.
    const GLint filter = m_soft ? GL_LINEAR : GL_NEAREST;
    // Neither filter uses mipmaps. The texture has only level 0, and GL's default minifying filter
    // would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Outside the map the border's farthest depth leaves everything lit.
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // Makes a lookup return a comparison, as sampler2DShadow requires: against a stored depth of
    // 0.6, a point at 0.4 reads 1 (lit) and one at 0.7 reads 0 (shadowed).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
    // There is no colour attachment, so drawing and reading colour are turned off; otherwise the
    // completeness check below would fail.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("GlShadowMap: the GPU refuses a " + std::to_string(m_size) + " x " +
                   std::to_string(m_size) + " shadow map; shadows are not drawn");
        Destroy();
        // Keeps Begin from repeating the attempt, and the error, on every pass.
        m_refused = true;
        return false;
    }
    m_madeSize = m_size;
    return true;
}

bool GlShadowMap::Begin(bool soft) {
    if (m_refused || (m_madeSize != m_size && !Create())) {
        return false;
    }
    // Filtering is texture state, so a change needs no new map. This also corrects a map that
    // Create just made with the previous setting.
    if (soft != m_soft) {
        const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        m_soft = soft;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // Both the scissor test and the depth mask limit glClear, so they are set before it; otherwise
    // old depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_size, m_size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The offset keeps lit faces off their own depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    return true;
}

// Undoes only the polygon offset. The framebuffer, viewport, depth and blend state stay as Begin
// set them, so the next pass must set its own.
void GlShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace engine
