/*
 * Holds a label's text and style, measures them for the layout through the UI system's current
 * measurer, and copies them into draw items. Setters that affect the measured size call
 * Invalidate, which empties both cached sizes and reports a layout change. When wrapping, the
 * preferred height depends on the rect's current width, so the width has to be settled before the
 * height is asked for.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_textType =
    TypeRegistration<Text>("Text").FullName("Engine.Text").Base<Graphic>().Interface<ILayoutElement>();

void Text::SetText(std::string text) {
    // Setting the same text again costs no new measurement or layout.
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (size <= 0.0f) {
        Log::Error("Text::SetFontSize on '" + Name() + "': the size must be positive");
        return;
    }
    m_fontSize = size;
    Invalidate();
}

void Text::SetFontKey(std::string key) {
    m_fontKey = std::move(key);
    Invalidate();
}

void Text::SetRichText(bool richText) {
    m_richText = richText;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    m_horizontalOverflow = mode;
    // The caches stay: the mode only picks which of the two PreferredHeight uses.
    UiSystem::NotifyLayoutChanged();
}

std::vector<TextRun> Text::Runs() const {
    return ParseRichText(m_text, GetColor(), m_fontSize, m_richText);
}

void Text::Invalidate() {
    m_unwrapped = Measured{};
    m_wrapped = Measured{};
    UiSystem::NotifyLayoutChanged();
}

glm::vec2 Text::Measure(float wrapWidth, Measured& cache) const {
    const TextMeasurer& measurer = UiSystem::CurrentTextMeasurer();
    // An emptied cache has a null measurer, so the next call measures afresh.
    if (cache.measurer != &measurer || cache.wrapWidth != wrapWidth) {
        cache = Measured{&measurer, wrapWidth,
                         measurer.Measure(m_text, m_fontSize, m_richText, m_fontKey, wrapWidth)};
    }
    return cache.size;
}

float Text::PreferredWidth() const {
    return Measure(0.0f, m_unwrapped).x;
}

float Text::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    const bool wraps = m_horizontalOverflow == HorizontalWrapMode::Wrap && rect != nullptr;
    // Zero means no wrapping, so the height then shares the cached measurement of PreferredWidth.
    const float wrapWidth = wraps ? rect->GetRect().width : 0.0f;
    return Measure(wrapWidth, wraps ? m_wrapped : m_unwrapped).y;
}

void Text::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Text;
    item.text = m_text;
    item.fontSize = m_fontSize;
    item.richText = m_richText;
    item.textColor = GetColor();
    item.fontKey = m_fontKey;
    item.alignment = m_alignment;
    item.wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
}

LayoutSizes Text::GetLayoutSizes(int axis) const {
    return {0.0f, axis == 0 ? PreferredWidth() : PreferredHeight(), -1.0f};
}

} // namespace engine
