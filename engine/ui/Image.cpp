/*
 * Draws a sprite in a UI rect and reports the sprite's size to the layout. The key and the size
 * are stored together: the key goes to the renderer through the draw item, while the size drives
 * the native size, the aspect fit and the preferred size.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_imageType =
    TypeRegistration<Image>("Image").FullName("Engine.Image").Base<Graphic>().Interface<ILayoutElement>();

void Image::SetSprite(std::string spriteKey, glm::vec2 spriteSize) {
    m_sprite = std::move(spriteKey);
    m_spriteSize = glm::max(spriteSize, glm::vec2(0.0f));
    UiSystem::NotifyLayoutChanged();
}

// Needs no layout notification, since the sizes reported to the layout don't depend on the fill.
void Image::SetFillAmount(float amount) {
    m_fillAmount = Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || m_sprite.empty()) {
        return;
    }
    // With both anchors on one point the parent's size adds nothing, so the size delta is the
    // whole size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(m_spriteSize);
}

Rect Image::DrawRect() const {
    const Rect rect = Graphic::DrawRect();
    if (!m_preserveAspect || m_spriteSize.x <= 0.0f || m_spriteSize.y <= 0.0f || rect.width <= 0.0f ||
        rect.height <= 0.0f) {
        return rect;
    }
    const float spriteRatio = m_spriteSize.x / m_spriteSize.y;
    glm::vec2 size = rect.Size();
    // A 200x100 sprite (ratio 2) in a 100x100 rect (ratio 1) is limited by the width and becomes
    // 100x50; a pivot of 0.5 then leaves 25 below it.
    if (spriteRatio > size.x / size.y) {
        size.y = size.x / spriteRatio;
    } else {
        size.x = size.y * spriteRatio;
    }
    // The fitted rect keeps the pivot where it was, like the rect itself does.
    const RectTransform* own = GetRectTransform();
    const glm::vec2 pivot = own != nullptr ? own->Pivot() : glm::vec2(0.5f);
    const glm::vec2 min = rect.Min() + (rect.Size() - size) * pivot;
    return {min.x, min.y, size.x, size.y};
}

void Image::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Image;
    item.spriteKey = m_sprite;
    item.imageType = m_type;
    item.fillMethod = m_fillMethod;
    item.fillOrigin = m_fillOrigin;
    item.fillAmount = m_type == ImageType::Filled ? m_fillAmount : 1.0f;
    item.fillClockwise = m_fillClockwise;
}

LayoutSizes Image::GetLayoutSizes(int axis) const {
    return {0.0f, m_sprite.empty() ? 0.0f : m_spriteSize[axis == 1 ? 1 : 0], -1.0f};
}

} // namespace engine
