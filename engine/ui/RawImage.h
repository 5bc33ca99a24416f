#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// A texture drawn in its rect: a render texture of a 3D view, a downloaded picture.
/// The texture is a key, or an opaque pointer the renderer hands in for textures it owns.
class RawImage : public Graphic {
public:
    const std::string& TextureKey() const { return m_textureKey; }
    void SetTextureKey(std::string key) { m_textureKey = std::move(key); }
    const void* Texture() const { return m_texture; }
    void SetTexture(const void* texture) { m_texture = texture; }
    /// The part of the texture shown, in texture fractions.
    const Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& uvRect) { m_uvRect = uvRect; }

    void FillDrawItem(UiDrawItem& item) const override;

private:
    std::string m_textureKey;
    const void* m_texture = nullptr;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
