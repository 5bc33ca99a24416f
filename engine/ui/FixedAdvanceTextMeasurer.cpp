#include "engine/ui/FixedAdvanceTextMeasurer.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

/// Accumulates lines as glyph advances arrive.
class LineCounter {
public:
    LineCounter(float wrapWidth, float lineHeightPerSize)
        : m_wrapWidth(wrapWidth), m_lineHeight(lineHeightPerSize) {}

    void Advance(float advance, float size) {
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

glm::vec2 FixedAdvanceTextMeasurer::Measure(std::span<const TextRun> runs, const std::string&,
                                            float wrapWidth) const {
    LineCounter lines(wrapWidth, m_lineHeightPerSize);
    for (const TextRun& run : runs) {
        lines.SetSize(run.fontSize);
        if (run.IsSprite()) {
            lines.Advance(run.fontSize, run.fontSize);
            continue;
        }
        for (const char32_t codePoint : DecodeUtf8(run.text)) {
            if (codePoint == U'\n') {
                lines.Break();
            } else {
                lines.Advance(run.fontSize * m_advancePerSize, run.fontSize);
            }
        }
    }
    return lines.Finish(!runs.empty());
}

} // namespace engine
