/*
 * Reads the start value once, lets the derived shape lay itself out from it, then writes the
 * evaluated value through the setter.
 */
#include "engine/tween/ShapeTween.h"

#include <algorithm>

namespace engine {

ShapeTween::ShapeTween(Getter getter, Setter setter, float duration)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_duration(std::max(0.0f, duration)) {
    SetEase(Ease::Linear);
}

void ShapeTween::ReleaseClosures() {
    TweenCore::ReleaseClosures();
    m_getter = nullptr;
    m_setter = nullptr;
}

void ShapeTween::Startup() {
    m_start = m_getter();
    Prepare();
}

// The loop index is ignored, so incremental loops repeat the same shape.
void ShapeTween::Apply(int, float progress, bool) {
    m_setter(Evaluate(progress));
}

} // namespace engine
