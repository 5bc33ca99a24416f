#include "engine/render/gl/GlShadowMap.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

GlShadowMap::~GlShadowMap() {
    Destroy();
}

bool GlShadowMap::Init() {
    return m_mesh.Build("Shadow/Mesh", GlShaderSources::ShadowVertex(false),
                        GlShaderSources::ShadowFragment()) &&
           m_instanced.Build("Shadow/Instanced", GlShaderSources::ShadowVertex(true),
                             GlShaderSources::ShadowFragment());
}

void GlShadowMap::SetSize(int size) {
    m_size = std::max(size, 16);
    m_refused = false;
}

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
    // Linear filtering of a comparison lookup blends the four nearest results: softer edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("GlShadowMap: the GPU refuses a " + std::to_string(m_size) + " x " +
                   std::to_string(m_size) + " shadow map; shadows are not drawn");
        Destroy();
        m_refused = true;
        return false;
    }
    m_madeSize = m_size;
    return true;
}

bool GlShadowMap::Begin() {
    if (m_refused || (m_madeSize != m_size && !Create())) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_size, m_size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both sides cast, so open meshes (a quad) shadow too; the offset keeps lit faces off their own depth.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    return true;
}

void GlShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace engine
