/*
 * Caches glyphs as white pixels with their coverage as alpha in one texture. On a miss, Get
 * rasterizes the glyph, asks Reserve for a place, copies the pixels and stores the entry. Reserve
 * fills shelves from left to right and calls Grow when the height runs out. Uv divides by the
 * current texture size, so coordinates must be asked for again after the texture has grown.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kPadding = 1;

// Face 1, size 32 and glyph 5 give 0x0001002000000005. A pixel size must stay below 65536, or it
// would run into the face bits.
std::uint64_t Key(int faceIndex, int glyph, int pixelSize) {
    return (static_cast<std::uint64_t>(faceIndex) << 48) | (static_cast<std::uint64_t>(pixelSize) << 32) |
           static_cast<std::uint32_t>(glyph);
}

} // namespace

GlyphAtlas::GlyphAtlas(int width, int height)
    : m_texture(std::make_shared<Texture2D>(width, height, Color32(255, 255, 255, 0))) {
    m_texture->name = "GlyphAtlas";
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const FontFace& face, int faceIndex, int glyph, int pixelSize) {
    const std::uint64_t key = Key(faceIndex, glyph, pixelSize);
    if (const auto it = m_entries.find(key); it != m_entries.end()) {
        return it->second;
    }
    Entry entry;
    const GlyphBitmap bitmap = face.Rasterize(glyph, static_cast<float>(pixelSize));
    entry.offset = glm::vec2(bitmap.offset);
    glm::ivec2 corner{0};
    // A glyph without ink or room keeps the default pixels and is still cached, so it is not
    // rasterized again.
    if (bitmap.width > 0 && Reserve(bitmap.width, bitmap.height, corner)) {
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                const std::uint8_t coverage =
                    bitmap.coverage[static_cast<std::size_t>(row * bitmap.width + column)];
                // Bitmap rows run top-down; texture rows bottom-up.
                m_texture->SetPixel(corner.x + column, corner.y + bitmap.height - 1 - row,
                                    Color32(255, 255, 255, coverage));
            }
        }
        m_texture->Apply();
        // Kept in pixels rather than fractions, so the entry stays right when the texture grows.
        entry.pixels = Rect(static_cast<float>(corner.x), static_cast<float>(corner.y),
                            static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    }
    return m_entries.emplace(key, entry).first->second;
}

glm::vec4 GlyphAtlas::Uv(const Entry& entry) const {
    const auto w = static_cast<float>(m_texture->Width());
    const auto h = static_cast<float>(m_texture->Height());
    return {entry.pixels.x / w, entry.pixels.y / h, (entry.pixels.x + entry.pixels.width) / w,
            (entry.pixels.y + entry.pixels.height) / h};
}

bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& corner) {
    // Growing adds only height, so a glyph too wide for the texture is refused before any shelf is
    // touched.
    if (width + kPadding > m_texture->Width()) {
        return false;
    }
    // Starts a new shelf above the tallest glyph of this one: at cursor 500 in a 512-wide texture,
    // a 20-wide glyph would need 521.
    if (m_cursorX + width + kPadding > m_texture->Width()) {
        m_shelfY += m_shelfHeight;
        m_shelfHeight = 0;
        m_cursorX = 0;
    }
    // A loop, since one doubling may not be enough for a tall glyph.
    while (m_shelfY + height + kPadding > m_texture->Height()) {
        if (m_texture->Height() * 2 > kMaxHeight) {
            if (!m_reportedFull) {
                Log::Error("GlyphAtlas::Get: the glyph atlas is full; further glyphs are left blank");
                m_reportedFull = true;
            }
            return false;
        }
        Grow();
    }
    corner = {m_cursorX, m_shelfY};
    m_cursorX += width + kPadding;
    m_shelfHeight = std::max(m_shelfHeight, height + kPadding);
    return true;
}

void GlyphAtlas::Grow() {
    // Shelves grow upwards from row 0, so the old rows keep their place.
    m_texture->Resize(m_texture->Width(), m_texture->Height() * 2, Color32(255, 255, 255, 0));
}

} // namespace engine
