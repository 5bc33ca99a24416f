/*
 * Saves an image through the backend's own ReadPixels, so each backend decides what can be saved;
 * otherwise the result is SavePng's.
 */
#include "engine/render/RenderBackend.h"

#include "engine/log/Log.h"

namespace engine {

bool RenderBackend::SaveScreenshot(const std::string& path, const RenderTexture* source) {
    const std::shared_ptr<Texture2D> image = ReadPixels(source);
    if (!image) {
        Log::Error("RenderBackend::SaveScreenshot: no image to write to '" + path + "'");
        return false;
    }
    return image->SavePng(path);
}

} // namespace engine
