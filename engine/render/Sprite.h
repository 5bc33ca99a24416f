#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture in pixels (origin bottom-left) with a pivot, as UI images and inline
/// text sprites show it.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    /// The sprite's own origin, 0..1 of the rect (0.5, 0.5 is the centre).
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    /// Texels at the left, bottom, right and top edges that keep their size when a sliced image stretches.
    glm::vec4 border{0.0f};

    /// The rect in texture coordinates: (u min, v min, u max, v max); the whole texture without one.
    glm::vec4 UvRect() const {
        if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
            return {0.0f, 0.0f, 1.0f, 1.0f};
        }
        const auto w = static_cast<float>(texture->Width());
        const auto h = static_cast<float>(texture->Height());
        return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
    }

    /// A sprite showing a whole texture.
    static Sprite Whole(std::shared_ptr<Texture> texture, std::string name = {}) {
        Sprite sprite;
        sprite.name = std::move(name);
        if (texture) {
            sprite.rect =
                Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        }
        sprite.texture = std::move(texture);
        return sprite;
    }
};

} // namespace engine
