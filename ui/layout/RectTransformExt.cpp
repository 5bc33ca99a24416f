#include "ui/layout/RectTransformExt.h"

#include "engine/ui/RectTransform.h"

namespace ui {

void RectTransformExt::SetPivot(engine::RectTransform* rectTransform, glm::vec2 pivot) {
    if (rectTransform == nullptr) {
        return;
    }
    const engine::Rect rect = rectTransform->GetRect();
    const glm::vec2 shift = glm::vec2(rect.width, rect.height) * (rectTransform->Pivot() - pivot);
    rectTransform->SetPivot(pivot);
    rectTransform->SetLocalPosition(rectTransform->LocalPosition() - glm::vec3(shift, 0.0f));
}

void RectTransformExt::SetAnchor(engine::RectTransform* rectTransform, glm::vec2 anchorMin,
                                 glm::vec2 anchorMax) {
    if (rectTransform == nullptr) {
        return;
    }
    const glm::vec3 position = rectTransform->Position();
    rectTransform->SetAnchors(anchorMin, anchorMax);
    rectTransform->SetPosition(position);
}

} // namespace ui
