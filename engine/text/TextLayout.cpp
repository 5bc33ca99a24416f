/*
 * Lays out styled text in boxes and turns the result into textured quads. MakeUnits measures each
 * character or sprite, BreakLines groups the units into lines, and Build gives every glyph a pen
 * position relative to the box's top-left corner, with y up, so lines run to negative y. Atlas
 * entries are fetched only in PrepareGlyphs and Quads, so one layout can be drawn at many places.
 * The layout keeps a plain pointer to the font library, which must outlive it.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/text/RichText.h"

namespace engine {
namespace {

/// Synthetic bold: the glyph is drawn twice this fraction of its size apart and advances as much more.
constexpr float kBoldOffset = 0.04f;
/// Inline sprites are one em tall, sit this fraction of an em below the baseline and leave a gap.
constexpr float kSpriteDrop = 0.12f;
constexpr float kSpriteGap = 0.06f;

// Code points that allow a line break on either side without a space; MakeUnits tests both the new
// character and the one before it.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

/// A glyph before lines are placed.
struct Unit {
    // Its box is relative to the pen until Build adds the position on the line.
    LaidOutGlyph glyph;
    float advance = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float gap = 0.0f;
    bool newline = false;
    bool space = false;
    /// A line may break right before this unit.
    bool breakBefore = false;
};

// Units from begin up to, not including, end. A newline belongs to the line it ends, and width
// leaves out trailing spaces.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

std::vector<Unit> MakeUnits(FontLibrary& library, std::string_view text, const TextSettings& settings) {
    std::vector<Unit> units;
    const SpriteAtlas* sheet = library.SpriteSheet();
    for (const TextRun& run : ParseRichText(text, settings.color, settings.fontSize, settings.richText)) {
        // Sizes become whole pixels, at least 1. The same number is used for measuring here and
        // for the atlas in Quads, so advances and bitmaps agree.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(run.size)));
        const auto size = static_cast<float>(pixelSize);
        const FontFace* primary = library.FaceCount() > 0 ? &library.Face(0) : nullptr;
        Unit base;
        base.glyph.pixelSize = pixelSize;
        base.glyph.color = run.color;
        base.glyph.bold = run.bold;
        // Without a font, one em is split into 0.8 above and 0.2 below the baseline, so lines
        // still have a height.
        base.ascent = primary != nullptr ? primary->Ascent(size) : size * 0.8f;
        base.descent = primary != nullptr ? primary->Descent(size) : size * 0.2f;
        base.gap = primary != nullptr ? primary->LineGap(size) : 0.0f;
        // Rounded up to whole pixels, and equal to the shift of the second copy in Quads: size 32
        // gives 1.28, so 2 pixels.
        const float boldExtra = run.bold ? std::ceil(size * kBoldOffset) : 0.0f;
        if (run.sprite >= 0) {
            Unit unit = base;
            unit.glyph.sprite = run.sprite;
            const Sprite* sprite =
                sheet != nullptr && static_cast<std::size_t>(run.sprite) < sheet->Sprites().size()
                    ? &sheet->Sprites()[static_cast<std::size_t>(run.sprite)]
                    : nullptr;
            // An unknown sprite, or one without height, takes a square's room; Quads draws nothing
            // for an index outside the sheet.
            const float aspect = sprite != nullptr && sprite->rect.height > 0
                                     ? sprite->rect.width / sprite->rect.height
                                     : 1.0f;
            unit.glyph.box = Rect(0.0f, -size * kSpriteDrop, size * aspect, size);
            unit.advance = size * (aspect + kSpriteGap);
            unit.breakBefore = true;
            units.push_back(unit);
            continue;
        }
        int previousGlyph = 0;
        // Starts at no face for each run, so kerning is not applied between runs, whose sizes may
        // differ.
        int previousFace = -1;
        for (char32_t c : run.text) {
            Unit unit = base;
            unit.glyph.codePoint = c;
            if (c == U'\n') {
                // A newline has no advance but keeps its run's ascent and descent, so a blank line
                // is as tall as the size it was written in.
                unit.newline = true;
                units.push_back(unit);
                previousFace = -1;
                continue;
            }
            const auto [face, glyph] = library.Resolve(c);
            unit.glyph.face = face;
            unit.glyph.glyph = glyph;
            // A character no face can show keeps a zero advance, and Quads skips it.
            if (face >= 0) {
                const FontFace& fontFace = library.Face(face);
                unit.advance = fontFace.Advance(glyph, size) + boldExtra;
                if (face == previousFace) {
                    // Kerning goes to the previous unit's advance, which moves this glyph's pen. A
                    // matching face means the last unit is that neighbour in the same run.
                    units.back().advance += fontFace.Kerning(previousGlyph, glyph, size);
                }
                unit.glyph.box = fontFace.InkBox(glyph, size);
                unit.glyph.box.width += boldExtra;
            }
            unit.space = c == U' ' || c == U'\t';
            // The break falls after a space, not before it, so spaces stay at the end of the upper
            // line. The last unit may come from an earlier run, so breaks work across style
            // changes.
            const bool afterSpace = !units.empty() && units.back().space;
            unit.breakBefore =
                afterSpace || IsCjk(c) || (!units.empty() && IsCjk(units.back().glyph.codePoint));
            previousGlyph = glyph;
            previousFace = face;
            units.push_back(unit);
        }
    }
    return units;
}

/// The line's width without the spaces at its end.
float TrimmedWidth(const std::vector<Unit>& units, std::size_t begin, std::size_t end) {
    while (end > begin && (units[end - 1].space || units[end - 1].newline)) {
        --end;
    }
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += units[i].advance;
    }
    return width;
}

std::vector<Line> BreakLines(const std::vector<Unit>& units, const TextSettings& settings) {
    std::vector<Line> lines;
    // A box width of zero or less means no limit, and only newlines end a line.
    const bool wrap = settings.wordWrap && settings.boxSize.x > 0.0f;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].newline) {
            lines.push_back({begin, i + 1, TrimmedWidth(units, begin, i)});
            begin = lastBreak = i + 1;
            width = 0.0f;
            continue;
        }
        if (units[i].breakBefore) {
            lastBreak = i;
        }
        width += units[i].advance;
        // Spaces never start a wrap; they may hang past the edge. The test i > begin leaves at
        // least one unit on each line, however narrow the box.
        if (wrap && !units[i].space && width > settings.boxSize.x && i > begin) {
            // Splits at the last allowed break, or inside the word if the line has none. With box
            // width 100 and advances of 20, "aaaa bbbb" passes the edge at the first "b" and
            // splits there, leaving a trimmed width of 80.
            const std::size_t split = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, split, TrimmedWidth(units, begin, split)});
            begin = lastBreak = split;
            width = 0.0f;
            // Units from the split up to this one move to the new line, so their width is added up
            // again.
            for (std::size_t k = begin; k <= i; ++k) {
                width += units[k].advance;
            }
        }
    }
    // Added without a condition: empty text has one line, and text ending in a newline has an
    // empty last one.
    lines.push_back({begin, units.size(), TrimmedWidth(units, begin, units.size())});
    return lines;
}

// The share of the spare width that goes to the left of a line.
float AlignmentFactor(TextAlignment alignment) {
    return alignment == TextAlignment::Center ? 0.5f : (alignment == TextAlignment::Right ? 1.0f : 0.0f);
}

float AlignmentFactor(TextVerticalAlignment alignment) {
    return alignment == TextVerticalAlignment::Middle
               ? 0.5f
               : (alignment == TextVerticalAlignment::Bottom ? 1.0f : 0.0f);
}

} // namespace

TextLayout TextLayout::Build(FontLibrary& library, std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    layout.m_library = &library;
    const std::vector<Unit> units = MakeUnits(library, text, settings);
    const std::vector<Line> lines = BreakLines(units, settings);

    struct LineMetrics {
        float ascent = 0.0f;
        float height = 0.0f;
    };
    std::vector<LineMetrics> metrics;
    const FontFace* primary = library.FaceCount() > 0 ? &library.Face(0) : nullptr;
    const float baseSize = std::max(1.0f, std::round(settings.fontSize));
    for (const Line& line : lines) {
        float ascent = primary != nullptr ? primary->Ascent(baseSize) : baseSize * 0.8f;
        float descent = primary != nullptr ? primary->Descent(baseSize) : baseSize * 0.2f;
        float gap = primary != nullptr ? primary->LineGap(baseSize) : 0.0f;
        // A line with units takes the largest metrics among them; an empty one keeps those of the
        // base size.
        if (line.end > line.begin) {
            ascent = descent = gap = 0.0f;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                ascent = std::max(ascent, units[i].ascent);
                descent = std::max(descent, units[i].descent);
                gap = std::max(gap, units[i].gap);
            }
        }
        // Line spacing scales the step to the next line but not the ascent, so the first baseline
        // stays put.
        metrics.push_back({ascent, (ascent + descent + gap) * settings.lineSpacing});
        layout.m_width = std::max(layout.m_width, line.width);
        layout.m_height += metrics.back().height;
    }
    layout.m_lineCount = static_cast<int>(lines.size());

    // Without a box size the text's own extent serves as the box, so the lines align to the widest
    // one.
    const float boxWidth = settings.boxSize.x > 0.0f ? settings.boxSize.x : layout.m_width;
    const float boxHeight = settings.boxSize.y > 0.0f ? settings.boxSize.y : layout.m_height;
    // Spare height moves the text down: a box of 200 with text of 100 in the middle starts at -50.
    // Text taller than the box gives a positive start and sticks out evenly at both ends.
    float top = -(boxHeight - layout.m_height) * AlignmentFactor(settings.verticalAlignment);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float baseline = top - metrics[l].ascent;
        float x = (boxWidth - lines[l].width) * AlignmentFactor(settings.alignment);
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            const Unit& unit = units[i];
            // Newlines leave no glyph, while spaces do.
            if (!unit.newline) {
                LaidOutGlyph glyph = unit.glyph;
                glyph.pen = {x, baseline};
                glyph.box.x += x;
                glyph.box.y += baseline;
                glyph.line = static_cast<int>(l);
                layout.m_glyphs.push_back(glyph);
            }
            x += unit.advance;
        }
        top -= metrics[l].height;
    }
    return layout;
}

void TextLayout::PrepareGlyphs() const {
    if (m_library == nullptr) {
        return;
    }
    for (const LaidOutGlyph& glyph : m_glyphs) {
        if (glyph.sprite < 0 && glyph.face >= 0) {
            // Called for its effect of packing the glyph; the entry is not needed here.
            m_library->Atlas().Get(m_library->Face(glyph.face), glyph.face, glyph.glyph, glyph.pixelSize);
        }
    }
}

std::vector<GlyphQuad> TextLayout::Quads(glm::vec2 topLeft, const Color& tint) const {
    std::vector<GlyphQuad> quads;
    if (m_library == nullptr) {
        return quads;
    }
    // All entries first: a growing atlas changes the coordinates of earlier ones.
    PrepareGlyphs();
    GlyphAtlas& atlas = m_library->Atlas();
    const SpriteAtlas* sheet = m_library->SpriteSheet();
    for (const LaidOutGlyph& glyph : m_glyphs) {
        if (glyph.sprite >= 0) {
            if (sheet != nullptr && static_cast<std::size_t>(glyph.sprite) < sheet->Sprites().size()) {
                const Sprite& sprite = sheet->Sprites()[static_cast<std::size_t>(glyph.sprite)];
                // Sprites keep their own colours; only the tint's alpha and the text's alpha apply.
                const Color color(tint.r, tint.g, tint.b, tint.a * glyph.color.a);
                quads.push_back({Rect(topLeft.x + glyph.box.x, topLeft.y + glyph.box.y, glyph.box.width,
                                      glyph.box.height),
                                 sprite.UvRect(), color, sprite.texture.get()});
            }
            continue;
        }
        // Without a face there is nothing to rasterise.
        if (glyph.face < 0) {
            continue;
        }
        const GlyphAtlas::Entry& entry =
            atlas.Get(m_library->Face(glyph.face), glyph.face, glyph.glyph, glyph.pixelSize);
        if (entry.pixels.width <= 0.0f) {
            continue;
        }
        // Whole pixels keep the atlas texels crisp.
        const glm::vec2 corner = glm::round(topLeft + glyph.pen + entry.offset);
        // The offset leads to the bitmap's top-left corner, while the rectangle starts at the
        // bottom, so the height is taken off: a corner at y 10 with height 12 starts at -2.
        const Rect rect(corner.x, corner.y - entry.pixels.height, entry.pixels.width, entry.pixels.height);
        const GlyphQuad quad{rect, atlas.Uv(entry), glyph.color * tint, atlas.GetTexture().get()};
        quads.push_back(quad);
        if (glyph.bold) {
            GlyphQuad shifted = quad;
            // A whole number of pixels, so the second copy stays on the pixel grid too.
            shifted.rect.x += std::ceil(static_cast<float>(glyph.pixelSize) * kBoldOffset);
            quads.push_back(shifted);
        }
    }
    return quads;
}

} // namespace engine
