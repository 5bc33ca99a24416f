#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/ui/RichText.h"
#include "engine/ui/TextRun.h"

namespace engine {

/// Measures laid-out text; the renderer plugs in one backed by real fonts, headless runs use
/// FixedAdvanceTextMeasurer. Runs come from RichText::Parse; newlines ("\n") break lines.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Width and height of the runs set with the font; wrapWidth > 0 wraps lines at that width.
    virtual glm::vec2 Measure(std::span<const TextRun> runs, const std::string& fontKey,
                              float wrapWidth) const = 0;

    /// Measures UTF-8 text, with markup when richText, at a font size.
    glm::vec2 MeasureText(std::string_view text, float fontSize, bool richText,
                          const std::string& fontKey = {}, float wrapWidth = 0.0f) const {
        const std::vector<TextRun> runs = RichText::Parse(text, Color::White, fontSize, richText);
        return Measure(runs, fontKey, wrapWidth);
    }
};

} // namespace engine
