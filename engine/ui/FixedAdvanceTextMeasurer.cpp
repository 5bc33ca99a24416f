/*
 * Estimates the size of a text without any font, from run sizes and two fixed ratios. Measure
 * splits the text into runs and feeds each code point or sprite to a LineCounter, which wraps,
 * tracks the widest line and adds up line heights. SetSize has to come before a run's glyphs, and
 * Finish comes last because it closes the open line.
 */
#include "engine/ui/FixedAdvanceTextMeasurer.h"

#include <algorithm>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

namespace {

/// Accumulates lines as glyph advances arrive.
class LineCounter {
public:
    LineCounter(float wrapWidth, float lineHeightPerSize)
        : m_wrapWidth(wrapWidth), m_lineHeight(lineHeightPerSize) {}

    void Advance(float advance, float size) {
        // A wrap width of zero or less turns wrapping off. The check for a non-empty line lets a
        // glyph wider than the limit stand alone instead of leaving a blank line before it. With a
        // limit of 25 and advances of 10, the third glyph would reach 30 and starts a new line.
        if (m_wrapWidth > 0.0f && m_lineWidth > 0.0f && m_lineWidth + advance > m_wrapWidth) {
            Break();
        }
        m_lineWidth += advance;
        m_lineSize = std::max(m_lineSize, size);
    }

    void Break() {
        m_width = std::max(m_width, m_lineWidth);
        m_height += m_lineHeight * m_lineSize;
        m_lineWidth = 0.0f;
        // The new line starts at the current run's size, so an empty line still has height: at
        // size 20 and a ratio of 1.2, "a" followed by a newline measures 48 high.
        m_lineSize = m_lastSize;
    }

    void SetSize(float size) {
        m_lastSize = size;
        m_lineSize = std::max(m_lineSize, size);
    }

    glm::vec2 Finish(bool any) {
        if (!any) {
            return glm::vec2(0.0f);
        }
        Break();
        return {m_width, m_height};
    }

private:
    float m_wrapWidth;
    float m_lineHeight;
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_lineWidth = 0.0f;
    float m_lineSize = 0.0f;
    float m_lastSize = 0.0f;
};

} // namespace

glm::vec2 FixedAdvanceTextMeasurer::Measure(std::string_view text, float fontSize, bool richText,
                                            const std::string&, float wrapWidth) const {
    const std::vector<TextRun> runs = ParseRichText(text, Color::White, fontSize, richText);
    LineCounter lines(wrapWidth, m_lineHeightPerSize);
    for (const TextRun& run : runs) {
        lines.SetSize(run.size);
        if (run.sprite >= 0) {
            lines.Advance(run.size, run.size);
            continue;
        }
        for (const char32_t codePoint : run.text) {
            if (codePoint == U'\n') {
                lines.Break();
            } else {
                lines.Advance(run.size * m_advancePerSize, run.size);
            }
        }
    }
    return lines.Finish(!runs.empty());
}

} // namespace engine
