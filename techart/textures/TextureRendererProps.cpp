/*
 * Registers the props as a config asset type and fills the shader name from the asset's
 * "BlitTexture" field when the asset is read.
 */
#include "techart/textures/TextureRendererProps.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<TextureRendererProps>("TextureRendererProps").Base<engine::ConfigAsset>();

void TextureRendererProps::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "BlitTexture", m_blitTexture);
}

} // namespace techart
