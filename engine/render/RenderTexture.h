#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture cameras draw into (colour plus an optional depth buffer) and materials or UI images
/// sample. Create makes it drawable; the backend allocates the GPU side on first use.
class RenderTexture : public Texture {
public:
    /// depthBits 0 means no depth buffer; other values get a 24-bit one (8 and 16 are raised, as the
    /// GPU offers no smaller depth formats reliably).
    RenderTexture(int width, int height, int depthBits = 24);

    int DepthBits() const { return m_depthBits; }
    bool IsCreated() const { return m_created; }
    /// Makes the texture drawable; true once it is (sizes must be positive).
    bool Create();
    /// Frees the GPU side; drawing into it again needs Create.
    void Release();
    /// Changes the size (released and re-created on next use when created).
    void SetSize(int width, int height);

private:
    int m_depthBits = 24;
    bool m_created = false;
};

} // namespace engine
