#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/RichText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// What text does past its rect's right edge.
enum class HorizontalWrapMode { Wrap, Overflow };
/// What text does past its rect's bottom edge.
enum class VerticalWrapMode { Truncate, Overflow };

/// A text label: UTF-8 text (any script, CJK included), optionally with rich-text markup
/// (colour, size, bold and inline sprites). The renderer lays out the glyphs; sizes for layout
/// come from the UI system's text measurer.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_fontSize; }
    /// Positive sizes only; others are refused with a log line.
    void SetFontSize(float size);
    const std::string& FontKey() const { return m_fontKey; }
    void SetFontKey(std::string key);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    bool RichText() const { return m_richText; }
    void SetRichText(bool richText);
    HorizontalWrapMode HorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { m_verticalOverflow = mode; }

    /// The text split into styled runs, in the label's own colour and size where markup sets none.
    std::vector<TextRun> Runs() const;
    /// Width on one line (no wrapping) and height at the rect's width (when wrapping).
    float PreferredWidth() const;
    float PreferredHeight() const;

    void FillDrawItem(UiDrawItem& item) const override;
    LayoutSizes GetLayoutSizes(int axis) const override;

private:
    /// The last measurement, reused while the text, its style, the wrap width and the measurer stay.
    struct Measured {
        const void* measurer = nullptr;
        float wrapWidth = -1.0f;
        glm::vec2 size{0.0f};
    };
    glm::vec2 Measure(float wrapWidth, Measured& cache) const;
    void Invalidate();

    std::string m_text;
    float m_fontSize = 14.0f;
    std::string m_fontKey;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    mutable Measured m_unwrapped;
    mutable Measured m_wrapped;
};

} // namespace engine
