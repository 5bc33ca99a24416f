#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine {

/// A font-free measurer: every code point (CJK included) and every inline sprite advances by a fixed
/// fraction of its run's font size, and a line is a fixed fraction of its largest size high. Wrapping
/// breaks between code points. Deterministic, for tests and headless runs.
class FixedAdvanceTextMeasurer : public TextMeasurer {
public:
    explicit FixedAdvanceTextMeasurer(float advancePerSize = 0.5f, float lineHeightPerSize = 1.2f)
        : m_advancePerSize(advancePerSize), m_lineHeightPerSize(lineHeightPerSize) {}

    glm::vec2 Measure(std::span<const TextRun> runs, const std::string& fontKey,
                      float wrapWidth) const override;

private:
    float m_advancePerSize;
    float m_lineHeightPerSize;
};

} // namespace engine
