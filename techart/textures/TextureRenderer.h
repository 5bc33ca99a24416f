#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "techart/textures/TextureRendererProps.h"

namespace techart {

/// A square render texture laid over a world rectangle, into which textures are stamped at world
/// positions through the props' blit shader (painting, decals). The stamps pile up; the work runs with
/// the next frame drawn, on the graphics device or, without one, on the CPU.
class TextureRenderer {
public:
    /// The material properties the blit shader reads.
    static constexpr std::string_view BlendTex = "_BlendTex";
    static constexpr std::string_view RenderTexture = "_RenderTex";
    static constexpr std::string_view RenderTextureSt = "_Texture_ST";
    static constexpr std::string_view ColorID = "_Color";

    /// Owns a new render texture of textureSize pixels a side, without depth.
    TextureRenderer(const engine::Rect& rect, const TextureRendererProps& props, int textureSize);
    /// Works on a render texture the caller owns.
    TextureRenderer(std::shared_ptr<engine::RenderTexture> rt, const engine::Rect& rect,
                    const TextureRendererProps& props);

    const std::shared_ptr<engine::RenderTexture>& Texture() const { return rt; }
    engine::Material& Material() { return material; }

    /// Stamps the texture centred at the world position, scale world units wide and high, tinted.
    void Render(std::shared_ptr<const engine::Texture> texture, const glm::vec2& pos, float scale,
                const engine::Color& color = engine::Color::White);
    /// The whole render texture becomes the colour.
    void Clear(const engine::Color& background);
    /// The render texture becomes a copy of the texture.
    void Clear(std::shared_ptr<const engine::Texture> tex);
    /// Frees the render texture's device memory and its contents; the material stays.
    void Dispose();

    /// The stamp's offset from the rect's centre and its size, as fractions of the rect.
    glm::vec4 CalculateST(const glm::vec2& pos, float scale) const;

private:
    std::shared_ptr<engine::RenderTexture> rt;
    engine::Material material;
    engine::Rect rect;
};

} // namespace techart
