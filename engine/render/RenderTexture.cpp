/*
 * Keeps a render texture's size and drawable flag, and resets the GPU side whenever the texture is
 * released or resized.
 */
#include "engine/render/RenderTexture.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : m_depthBits(depthBits) {
    m_width = width;
    m_height = height;
}

bool RenderTexture::Create() {
    if (m_width < 1 || m_height < 1) {
        Log::Error("RenderTexture::Create: '" + name + "' has size " + std::to_string(m_width) + "x" +
                   std::to_string(m_height));
        return false;
    }
    m_created = true;
    return true;
}

void RenderTexture::Release() {
    m_created = false;
    Gpu().Reset();
    Touch();
}

// m_created is left alone, so a texture that was created stays drawable at its new size.
void RenderTexture::SetSize(int width, int height) {
    m_width = width;
    m_height = height;
    Gpu().Reset();
    Touch();
}

} // namespace engine
