/*
 * Turns a screen size into the scale a canvas is fitted with. Setters validate or clamp their
 * input before storing it, then announce a layout change.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_canvasScalerType =
    TypeRegistration<CanvasScaler>("CanvasScaler").FullName("Engine.CanvasScaler").Base<Behaviour>();

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    m_scaleMode = mode;
    UiSystem::NotifyLayoutChanged();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    // ScaleFactorFor divides by both sides and takes logarithms, so zero or negative sides would
    // give no usable scale.
    if (resolution.x <= 0.0f || resolution.y <= 0.0f) {
        Log::Error("CanvasScaler::SetReferenceResolution on '" + Name() + "': both sides must be positive");
        return;
    }
    m_referenceResolution = resolution;
    UiSystem::NotifyLayoutChanged();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_matchWidthOrHeight = Clamp01(match);
    UiSystem::NotifyLayoutChanged();
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    // Canvas::FitToScreen divides the screen size by this factor.
    if (factor <= 0.0f) {
        Log::Error("CanvasScaler::SetConstantScaleFactor on '" + Name() + "': the factor must be positive");
        return;
    }
    m_constantScaleFactor = factor;
    UiSystem::NotifyLayoutChanged();
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    if (m_scaleMode == ScaleMode::ConstantPixelSize) {
        return m_constantScaleFactor;
    }
    // Blending logarithms keeps a screen twice as wide and half as tall at scale 1 for a 0.5 match.
    const float widthLog = std::log2(screenSize.x / m_referenceResolution.x);
    const float heightLog = std::log2(screenSize.y / m_referenceResolution.y);
    // For a 1080x1920 reference and a 2160x960 screen the logs are 1 and -1: match 0 gives 2,
    // match 1 gives 0.5, and 0.5 gives 2^0 = 1.
    return std::exp2(LerpUnclamped(widthLog, heightLog, m_matchWidthOrHeight));
}

} // namespace engine
