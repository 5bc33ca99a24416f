/*
 * Packs separate images into one square texture and keeps a sprite for each, pointing at its part.
 * Build finds the smallest size that works by doubling, then copies the pixels and fills the
 * sprites, which all share the atlas texture. Find searches those sprites by name and returns the
 * first match.
 */
#include "engine/render/SpriteAtlas.h"

#include <stb_rect_pack.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// True only if every rectangle found a place. One node per pixel of width lets the packer work at
// full precision.
bool Pack(std::vector<stbrp_rect>& rects, int size) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
    stbrp_context context;
    stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Build(const std::vector<Source>& sources, int padding,
                                                int maxSize) {
    std::vector<stbrp_rect> rects;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i].image) {
            Log::Error("SpriteAtlas::Build: image '" + sources[i].name + "' is missing");
            return nullptr;
        }
        stbrp_rect rect{};
        // The id ties a packed rectangle back to its source, so sprites land in source order
        // wherever their images were placed.
        rect.id = static_cast<int>(i);
        // Padding is reserved on the right and top only, which is enough to separate neighbours: a
        // 30 pixel image with padding 2 takes 32.
        rect.w = sources[i].image->Width() + padding;
        rect.h = sources[i].image->Height() + padding;
        rects.push_back(rect);
    }
    int size = 64;
    // A failed attempt can be repeated on the same rectangles, since packing rewrites their
    // positions but not their sizes.
    while (!Pack(rects, size)) {
        size *= 2;
        if (size > maxSize) {
            Log::Error("SpriteAtlas::Build: " + std::to_string(sources.size()) + " images do not fit in " +
                       std::to_string(maxSize) + " pixels");
            return nullptr;
        }
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_texture = std::make_shared<Texture2D>(size, size, Color32());
    atlas->m_texture->name = "SpriteAtlas";
    atlas->m_sprites.resize(sources.size());
    for (const stbrp_rect& rect : rects) {
        const Source& source = sources[static_cast<std::size_t>(rect.id)];
        for (int y = 0; y < source.image->Height(); ++y) {
            for (int x = 0; x < source.image->Width(); ++x) {
                atlas->m_texture->SetPixel(rect.x + x, rect.y + y, source.image->GetPixel(x, y));
            }
        }
        Sprite& sprite = atlas->m_sprites[static_cast<std::size_t>(rect.id)];
        sprite.name = source.name;
        sprite.texture = atlas->m_texture;
        // The sprite's rect leaves the padding out, so it covers just the image.
        sprite.rect =
            Rect(static_cast<float>(rect.x), static_cast<float>(rect.y),
                 static_cast<float>(source.image->Width()), static_cast<float>(source.image->Height()));
    }
    // Applied once, after all the pixels are written.
    atlas->m_texture->Apply();
    return atlas;
}

// The pointer refers into the atlas and is valid only while the atlas lives.
const Sprite* SpriteAtlas::Find(const std::string& name) const {
    for (const Sprite& sprite : m_sprites) {
        if (sprite.name == name) {
            return &sprite;
        }
    }
    return nullptr;
}

} // namespace engine
