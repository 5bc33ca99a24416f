/*
 * Runs the text through the real layout and returns its width and height. A wrap width of zero or
 * less turns word wrap off and leaves the box width at zero.
 */
#include "engine/ui/FontTextMeasurer.h"

#include "engine/text/TextLayout.h"

namespace engine {

glm::vec2 FontTextMeasurer::Measure(std::string_view text, float fontSize, bool richText, const std::string&,
                                    float wrapWidth) const {
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.richText = richText;
    settings.wordWrap = wrapWidth > 0.0f;
    settings.boxSize = glm::vec2(wrapWidth > 0.0f ? wrapWidth : 0.0f, 0.0f);
    const TextLayout layout = TextLayout::Build(m_library, text, settings);
    return {layout.Width(), layout.Height()};
}

} // namespace engine
