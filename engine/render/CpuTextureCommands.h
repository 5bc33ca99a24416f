#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCommand.h"

namespace engine {

/// Texture work done on the CPU, for runs without a graphics device: each render texture keeps RGBA8
/// pixels of its own (dropped when it is released or resized). Sampling is nearest-texel for point
/// filtering and bilinear otherwise, clamped at the edges; a texel is drawn when its centre falls inside
/// the part a stamp covers.
class CpuTextureCommands {
public:
    static void Execute(const TextureCommand& command);
    static void Execute(const std::vector<TextureCommand>& commands);
    /// The render texture's pixels as an image; null when nothing was drawn into it on the CPU.
    static std::shared_ptr<Texture2D> Read(const RenderTexture& texture);
};

} // namespace engine
