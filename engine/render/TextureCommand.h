#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

/// Work on a render texture that a frame does before its cameras draw, in the order it was asked for:
/// clearing it, or drawing a texture into it through a material (see BuiltinShaders::kTextureStamp).
struct TextureCommand {
    enum class Kind { Clear, Blit };

    Kind kind = Kind::Blit;
    std::shared_ptr<RenderTexture> target;
    /// Blit: the texture drawn; none draws transparent black.
    std::shared_ptr<const Texture> source;
    /// Blit: a copy of the material as it was when asked; none copies the source over the whole target.
    std::shared_ptr<const Material> material;
    /// Clear: the colour the target becomes.
    Color color = Color::Clear;

    static TextureCommand Clear(std::shared_ptr<RenderTexture> target, const Color& color) {
        return {Kind::Clear, std::move(target), nullptr, nullptr, color};
    }
    /// The material is copied, so later changes to it do not reach this command.
    static TextureCommand Blit(std::shared_ptr<const Texture> source, std::shared_ptr<RenderTexture> target,
                               const Material* material = nullptr) {
        return {Kind::Blit, std::move(target), std::move(source),
                material != nullptr ? std::make_shared<const Material>(*material) : nullptr, Color::Clear};
    }
};

} // namespace engine
