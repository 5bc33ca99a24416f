#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ImageTypes.h"

namespace engine {

/// A sprite drawn in its rect, whole or filled part way (a bar, a radial timer).
/// The sprite is a key the renderer resolves; its pixel size gives the native and preferred size.
class Image : public Graphic, public ILayoutElement {
public:
    const std::string& Sprite() const { return m_sprite; }
    /// An empty key draws a plain coloured rect.
    void SetSprite(std::string spriteKey, glm::vec2 spriteSize);
    glm::vec2 SpriteSize() const { return m_spriteSize; }

    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    /// The edge or corner the fill starts from (0 = left/bottom/first corner, counting as the method does).
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    float FillAmount() const { return m_fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    /// Draws the sprite at its aspect ratio, centred by the pivot, inside the rect.
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

    /// Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    Rect DrawRect() const override;
    void FillDrawItem(UiDrawItem& item) const override;
    LayoutSizes GetLayoutSizes(int axis) const override;

private:
    std::string m_sprite;
    glm::vec2 m_spriteSize{0.0f};
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace engine
