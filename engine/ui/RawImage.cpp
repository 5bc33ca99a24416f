/*
 * Draws a texture in a UI rect by copying its key, its pointer and the shown texture part into the
 * draw item.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

static const auto s_rawImageType =
    TypeRegistration<RawImage>("RawImage").FullName("Engine.RawImage").Base<Graphic>();

void RawImage::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::RawImage;
    item.textureKey = m_textureKey;
    item.texture = m_texture;
    item.uvRect = m_uvRect;
}

} // namespace engine
