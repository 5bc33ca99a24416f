#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

/// How a text is laid out.
struct TextSettings {
    /// Em size in pixels.
    float fontSize = 32.0f;
    Color color = Color::White;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    /// The box aligned in; a zero side aligns to the text's own extent on that axis.
    glm::vec2 boxSize{0.0f};
    /// Breaks lines wider than the box (after spaces, and around CJK characters).
    bool wordWrap = false;
    float lineSpacing = 1.0f;
    bool richText = true;
};

/// One placed character or inline sprite. Positions are relative to the layout box's top-left
/// corner, y up (so lines go to negative y).
struct LaidOutGlyph {
    char32_t codePoint = 0;
    /// Face index in the library and glyph in that face; -1 for a sprite.
    int face = -1;
    int glyph = 0;
    int pixelSize = 0;
    /// Sprite index for an inline sprite, else -1.
    int sprite = -1;
    /// The pen on the baseline where the glyph starts.
    glm::vec2 pen{0.0f};
    /// The ink box (a sprite's rect), for measuring and hit tests.
    Rect box;
    Color color = Color::White;
    bool bold = false;
    int line = 0;
};

/// A textured, coloured quad of a drawn text, in the same pixels as the top-left point given.
struct GlyphQuad {
    Rect rect;
    glm::vec4 uv{0.0f};
    Color color = Color::White;
    const Texture* texture = nullptr;
};

/// A text laid out in lines with a library's fonts: measuring needs metrics only; Quads rasterises the
/// glyphs it needs into the library's atlas.
class TextLayout {
public:
    TextLayout() = default;
    static TextLayout Build(FontLibrary& library, std::string_view text, const TextSettings& settings);

    const std::vector<LaidOutGlyph>& Glyphs() const { return m_glyphs; }
    /// The widest line's advance and the sum of line heights: the size the text wants.
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    int LineCount() const { return m_lineCount; }

    /// Rasterises every glyph the text needs into the atlas (Quads does it too, one glyph at a time).
    void PrepareGlyphs() const;
    /// The quads to draw, with the layout box's top-left at topLeft (y up), colours times tint.
    std::vector<GlyphQuad> Quads(glm::vec2 topLeft, const Color& tint = Color::White) const;

private:
    FontLibrary* m_library = nullptr;
    std::vector<LaidOutGlyph> m_glyphs;
    float m_width = 0.0f;
    float m_height = 0.0f;
    int m_lineCount = 0;
};

} // namespace engine
