/*
 * Holds one shader name as a config asset; it starts as the built-in stamp shader, and a texture
 * renderer builds its material from it on construction.
 */
#pragma once

#include <string>

#include "engine/assets/ConfigAsset.h"
#include "engine/render/BuiltinShaders.h"

namespace techart {

/// Names the shader texture renderers stamp through.
class TextureRendererProps : public engine::ConfigAsset {
public:
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    const std::string& BlitTexture() const { return m_blitTexture; }
    void SetBlitTexture(std::string shader) { m_blitTexture = std::move(shader); }

private:
    std::string m_blitTexture = engine::BuiltinShaders::kTextureStamp;
};

} // namespace techart
