#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/GpuSlot.h"

namespace engine {

/// How a texture is sampled between texels.
enum class FilterMode { Point, Bilinear };
/// How a texture is sampled outside 0..1.
enum class WrapMode { Clamp, Repeat };

/// What materials, sprites and UI images sample: a 2D image or a render target.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    glm::ivec2 Size() const { return {m_width, m_height}; }
    /// Changes whenever the texels or the size do; backends re-upload on a change.
    std::uint64_t Revision() const { return m_revision; }
    const GpuSlot& Gpu() const { return m_gpu; }

protected:
    Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    void Touch() { ++m_revision; }

    int m_width = 0;
    int m_height = 0;

private:
    std::uint64_t m_revision = 1;
    GpuSlot m_gpu;
};

} // namespace engine
