/*
 * Reads a whole font file into memory and serves its metrics and glyph pixels through
 * stb_truetype. Load parses the face and keeps the vertical metrics in font units; the metric
 * methods multiply font units by Scale, while InkBox and Rasterize pass that factor to
 * stb_truetype. Glyph arguments are the indices GlyphIndex returns, not code points.
 */
#include "engine/text/FontFace.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/log/Log.h"

namespace engine {

// Defined here so that the header does not need stb_truetype.
struct FontFace::Info {
    stbtt_fontinfo font{};
};

// Defaulted here because unique_ptr can delete Info only where the type is complete.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, int index) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("FontFace::Load: cannot open '" + path + "'");
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->m_path = path;
    // The font info set up below points into these bytes, so they must stay unchanged while the
    // face lives.
    face->m_bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    face->m_info = std::make_unique<Info>();
    // Negative when the file has no face at that index; a plain .ttf has only face 0.
    const int offset = stbtt_GetFontOffsetForIndex(face->m_bytes.data(), index);
    if (offset < 0 || stbtt_InitFont(&face->m_info->font, face->m_bytes.data(), offset) == 0) {
        Log::Error("FontFace::Load: '" + path + "' has no readable face " + std::to_string(index));
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->m_info->font, &face->m_ascent, &face->m_descent, &face->m_lineGap);
    return face;
}

float FontFace::Scale(float size) const {
    // Pixels per font unit: an em of 1000 units at size 20 gives 0.02.
    return stbtt_ScaleForMappingEmToPixels(&m_info->font, size);
}

int FontFace::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&m_info->font, static_cast<int>(codePoint));
}

float FontFace::Ascent(float size) const {
    return static_cast<float>(m_ascent) * Scale(size);
}

float FontFace::Descent(float size) const {
    // Fonts store the descent as a negative number, so -200 units at scale 0.02 become 4 pixels.
    return -static_cast<float>(m_descent) * Scale(size);
}

float FontFace::LineGap(float size) const {
    return static_cast<float>(m_lineGap) * Scale(size);
}

float FontFace::Advance(int glyph, float size) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_info->font, glyph, &advance, &bearing);
    return static_cast<float>(advance) * Scale(size);
}

float FontFace::Kerning(int left, int right, float size) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&m_info->font, left, right)) * Scale(size);
}

Rect FontFace::InkBox(int glyph, float size) const {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    const float scale = Scale(size);
    // A glyph reaching 10 above and 2 below the baseline has y0 = -10 and y1 = 2, which gives a
    // bottom edge of -2 and a height of 12.
    stbtt_GetGlyphBitmapBox(&m_info->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // The bitmap box has y down; flip it to y up.
    return {static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
}

GlyphBitmap FontFace::Rasterize(int glyph, float size) const {
    GlyphBitmap bitmap;
    const float scale = Scale(size);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&m_info->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.offset = {x0, -y0};
    // A glyph without ink, such as a space, ends here with zero size and no coverage.
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        bitmap.width = bitmap.height = 0;
        return bitmap;
    }
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
                           0);
    // The stride equals the width, so rows are packed and a pixel sits at row * width + column.
    stbtt_MakeGlyphBitmap(&m_info->font, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

} // namespace engine
