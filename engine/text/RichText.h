#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A stretch of text with one style, or one inline sprite.
struct TextRun {
    std::u32string text;
    Color color = Color::White;
    float size = 32.0f;
    bool bold = false;
    /// The index into the sprite sheet for an inline sprite (text empty), else -1.
    int sprite = -1;
};

/// Splits UTF-8 text into styled runs. Tags: <color=#RRGGBB> or <color=#RRGGBBAA> (quotes allowed)
/// ... </color>, <size=N> (pixels) or <size=N%> ... </size>, <b> ... </b>, and <sprite index=N> or
/// <sprite=N>. Closing tags restore the style before the matching opening tag; stray closing tags are
/// ignored. Anything else in angle brackets, and every tag when richText is false, is plain text.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& color, float size,
                                   bool richText = true);

} // namespace engine
