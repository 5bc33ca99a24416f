#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_textType =
    TypeRegistration<Text>("Text").FullName("Engine.Text").Base<Graphic>().Interface<ILayoutElement>();

void Text::SetText(std::string text) {
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    UiSystem::NotifyLayoutChanged();
}

void Text::SetFontSize(float size) {
    if (size <= 0.0f) {
        Log::Error("Text::SetFontSize on '" + Name() + "': the size must be positive");
        return;
    }
    m_fontSize = size;
    UiSystem::NotifyLayoutChanged();
}

void Text::SetFontKey(std::string key) {
    m_fontKey = std::move(key);
    UiSystem::NotifyLayoutChanged();
}

void Text::SetRichText(bool richText) {
    m_richText = richText;
    UiSystem::NotifyLayoutChanged();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    m_horizontalOverflow = mode;
    UiSystem::NotifyLayoutChanged();
}

std::vector<TextRun> Text::Runs() const {
    return RichText::Parse(m_text, GetColor(), m_fontSize, m_richText);
}

float Text::PreferredWidth() const {
    return UiSystem::CurrentTextMeasurer().Measure(Runs(), m_fontKey, 0.0f).x;
}

float Text::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    const bool wraps = m_horizontalOverflow == HorizontalWrapMode::Wrap && rect != nullptr;
    const float wrapWidth = wraps ? rect->GetRect().width : 0.0f;
    return UiSystem::CurrentTextMeasurer().Measure(Runs(), m_fontKey, wrapWidth).y;
}

void Text::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Text;
    item.runs = Runs();
    item.fontKey = m_fontKey;
    item.alignment = m_alignment;
    item.wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
}

LayoutSizes Text::GetLayoutSizes(int axis) const {
    return {0.0f, axis == 0 ? PreferredWidth() : PreferredHeight(), -1.0f};
}

} // namespace engine
