#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Several images packed into one texture so a UI draws them in one batch; sprites keep their
/// insertion order (so an index names the same sprite every time).
class SpriteAtlas {
public:
    struct Source {
        std::string name;
        std::shared_ptr<Texture2D> image;
    };

    /// Packs the images with `padding` transparent pixels between them into a square power-of-two
    /// texture no larger than maxSize; nothing, with an error, when they do not fit or one is missing.
    static std::shared_ptr<SpriteAtlas> Build(const std::vector<Source>& sources, int padding = 2,
                                              int maxSize = 4096);

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    const std::vector<Sprite>& Sprites() const { return m_sprites; }
    /// The sprite of that name, or null.
    const Sprite* Find(const std::string& name) const;

private:
    std::shared_ptr<Texture2D> m_texture;
    std::vector<Sprite> m_sprites;
};

} // namespace engine
