#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Draws frames. Backends: NullRenderer (headless, records what was drawn) and GlRenderer.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    /// Draws a frame in FramePlan order; screenSize is the screen's drawable size in pixels.
    virtual void Render(const RenderFrame& frame, glm::ivec2 screenSize) = 0;
    /// The last drawn image of a render texture, or of the screen when source is null; null when the
    /// backend keeps no pixels.
    virtual std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source = nullptr) = 0;

    /// ReadPixels written as PNG; false, with an error naming the file, when there is no image.
    bool SaveScreenshot(const std::string& path, const RenderTexture* source = nullptr);
};

} // namespace engine
