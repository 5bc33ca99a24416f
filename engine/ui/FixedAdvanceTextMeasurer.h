#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine {

/// A font-free measurer: every code point (CJK included) advances by a fixed fraction of its run's
/// font size, an inline sprite by the whole size, and a line is a fixed fraction of its largest size
/// high. Wrapping breaks between code points. Deterministic, for tests and headless runs.
class FixedAdvanceTextMeasurer : public TextMeasurer {
public:
    explicit FixedAdvanceTextMeasurer(float advancePerSize = 0.5f, float lineHeightPerSize = 1.2f)
        : m_advancePerSize(advancePerSize), m_lineHeightPerSize(lineHeightPerSize) {}

    glm::vec2 Measure(std::string_view text, float fontSize, bool richText, const std::string& fontKey,
                      float wrapWidth) const override;

private:
    float m_advancePerSize;
    float m_lineHeightPerSize;
};

} // namespace engine
