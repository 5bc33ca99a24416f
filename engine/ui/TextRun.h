#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

/// A stretch of text in one style, or one inline sprite, as rich text markup yields it.
struct TextRun {
    /// UTF-8 text; empty for a sprite.
    std::string text;
    Color color = Color::White;
    float fontSize = 14.0f;
    bool bold = false;
    /// Index into the text's sprite sheet for a `<sprite index=N>` tag; -1 for text.
    int spriteIndex = -1;

    bool IsSprite() const { return spriteIndex >= 0; }
    bool operator==(const TextRun&) const = default;
};

} // namespace engine
