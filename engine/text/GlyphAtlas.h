#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontFace.h"

namespace engine {

/// Rasterised glyphs packed on shelves into one texture (white, coverage in alpha), filled on demand.
/// It grows taller when full; places are kept in pixels, so texture coordinates stay right.
class GlyphAtlas {
public:
    /// Where a glyph sits in the atlas and how to place it.
    struct Entry {
        /// Pixels in the atlas, origin bottom-left; empty for blank glyphs such as space.
        Rect pixels;
        /// From the pen on the baseline to the bitmap's top-left corner, y up.
        glm::vec2 offset{0.0f};
    };

    static constexpr int kMaxHeight = 4096;

    explicit GlyphAtlas(int width = 1024, int height = 512);

    /// The glyph's entry, rasterised and packed on first use. A full atlas at its largest logs an error
    /// once and gives a blank entry.
    const Entry& Get(const FontFace& face, int faceIndex, int glyph, int pixelSize);
    /// Texture coordinates (u min, v min, u max, v max) of an entry now.
    glm::vec4 Uv(const Entry& entry) const;

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    std::size_t GlyphCount() const { return m_entries.size(); }

private:
    bool Reserve(int width, int height, glm::ivec2& corner);
    void Grow();

    std::shared_ptr<Texture2D> m_texture;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    int m_cursorX = 0;
    bool m_reportedFull = false;
};

} // namespace engine
