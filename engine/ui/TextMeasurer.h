#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

/// Measures laid-out text for the layout: the renderer's font-backed FontTextMeasurer in a window,
/// FixedAdvanceTextMeasurer in tests and headless runs. Newlines ("\n") break lines.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Width and height of UTF-8 text (with rich-text markup when richText) at a font size in the
    /// given font (empty for the default); wrapWidth > 0 wraps lines at that width.
    virtual glm::vec2 Measure(std::string_view text, float fontSize, bool richText,
                              const std::string& fontKey, float wrapWidth) const = 0;
};

} // namespace engine
