#include "ui/layout/CanvasGroupTween.h"

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"

namespace ui {

engine::Tween CanvasGroupTween::DoAlpha(engine::CanvasGroup* canvasGroup, float endValue, float duration) {
    if (canvasGroup == nullptr) {
        return engine::Tween();
    }
    const engine::Handle<engine::CanvasGroup> group(canvasGroup);
    return engine::Tween::To([group] { return group ? group->Alpha() : 0.0f; },
                             [group](float alpha) {
                                 if (group) {
                                     group->SetAlpha(alpha);
                                 }
                             },
                             endValue, duration)
        .SetTarget(canvasGroup->Lifetime());
}

} // namespace ui
