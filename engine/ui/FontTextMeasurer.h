#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine {

class FontLibrary;

/// Measures with the real fonts through the CPU text layout, so the layout sees the sizes the
/// renderer draws. The font key is not used: the library's fallback chain picks faces per character.
class FontTextMeasurer : public TextMeasurer {
public:
    /// The library must outlive the measurer.
    explicit FontTextMeasurer(FontLibrary& library) : m_library(library) {}

    glm::vec2 Measure(std::string_view text, float fontSize, bool richText, const std::string& fontKey,
                      float wrapWidth) const override;

private:
    FontLibrary& m_library;
};

} // namespace engine
