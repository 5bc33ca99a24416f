#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiGeometry.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResourceCache.h"

namespace engine {

/// Draws UI passes: consecutive items sharing texture, material and clip go out in one call.
class GlUiPainter {
public:
    GlUiPainter() = default;
    ~GlUiPainter();
    GlUiPainter(const GlUiPainter&) = delete;
    GlUiPainter& operator=(const GlUiPainter&) = delete;

    /// Builds the UI programs; false when they do not compile.
    bool Init();
    /// How drawn quads combine with what is there.
    enum class Blend { Alpha, Premultiplied, Replace };

    /// Draws into the bound framebuffer; area is the camera's pixel rect (the whole target for screen UI).
    /// Returns the draw calls made.
    std::size_t Draw(const std::vector<const UiPass*>& passes, const Rect& area, GlResourceCache& cache,
                     Blend blend = Blend::Alpha);

private:
    struct Batch {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        int clip = -1;
    };

    void Add(const Batch& batch, const UiPass& pass);
    void Flush(const UiPass& pass);

    GlProgram m_sprite;
    GlProgram m_gradient;
    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    std::vector<UiVertex> m_vertices;
    Batch m_batch;
    Rect m_area;
    GlResourceCache* m_cache = nullptr;
    std::size_t m_drawCalls = 0;
};

} // namespace engine
