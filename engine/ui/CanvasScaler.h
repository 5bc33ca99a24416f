#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

/// How a canvas scaler picks the scale factor.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Scales a root canvas so a layout made for a reference resolution fits other screens: the scale
/// blends, in log space, between matching the width (0) and matching the height (1).
class CanvasScaler : public Behaviour {
public:
    ScaleMode GetScaleMode() const { return m_scaleMode; }
    void SetScaleMode(ScaleMode mode);
    glm::vec2 ReferenceResolution() const { return m_referenceResolution; }
    /// Both sides must be positive; others are refused with a log line.
    void SetReferenceResolution(glm::vec2 resolution);
    float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    /// Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    /// The factor of ConstantPixelSize (positive).
    float ConstantScaleFactor() const { return m_constantScaleFactor; }
    void SetConstantScaleFactor(float factor);

    /// Canvas units to pixels for a screen of this size.
    float ScaleFactorFor(glm::vec2 screenSize) const;

private:
    ScaleMode m_scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 m_referenceResolution{1080.0f, 1920.0f};
    float m_matchWidthOrHeight = 0.0f;
    float m_constantScaleFactor = 1.0f;
};

} // namespace engine
