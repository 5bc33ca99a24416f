#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Rect.h"

namespace engine {

/// The pixels of one rasterised glyph: 8-bit coverage rows, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the bitmap's top-left corner, y up.
    glm::ivec2 offset{0};
    std::vector<std::uint8_t> coverage;
};

/// One TrueType face read from a .ttf or .ttc file: glyph lookup, metrics and rasterising. Sizes are
/// em sizes in pixels.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Reads the face at `index` of a font file; null, with an error naming the file, on failure.
    static std::unique_ptr<FontFace> Load(const std::string& path, int index = 0);

    const std::string& Path() const { return m_path; }
    /// The glyph of a code point; 0 (the missing glyph) when the face has none.
    int GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    /// Above the baseline, below it (positive) and the gap between lines, at a size.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineGap(float size) const;
    float Advance(int glyph, float size) const;
    float Kerning(int left, int right, float size) const;
    /// The glyph's ink box relative to the pen on the baseline, y up.
    Rect InkBox(int glyph, float size) const;
    GlyphBitmap Rasterize(int glyph, float size) const;

private:
    FontFace() = default;
    float Scale(float size) const;

    struct Info;
    std::string m_path;
    std::vector<unsigned char> m_bytes;
    std::unique_ptr<Info> m_info;
    int m_ascent = 0;
    int m_descent = 0;
    int m_lineGap = 0;
};

} // namespace engine
