/*
 * Runs clear, stamp and copy commands on pixels held in memory. Execute finds or makes the
 * target's pixels, then fills them, blends a stamp over them, or overwrites them with the
 * resampled source. The pixels live in the render texture's own slot, so a later command can use
 * an earlier target as its source, and the order of a list matters.
 */
#include "engine/render/CpuTextureCommands.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BuiltinShaders.h"

namespace engine {
namespace {

constexpr ShaderPropertyId kTextureSt = PropertyToId("_Texture_ST");
constexpr ShaderPropertyId kColor = PropertyToId("_Color");

/// A render texture's pixels, kept where a graphics backend keeps its data.
struct CpuTargetData : GpuResource {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// Gives null when the slot is empty, holds another kind of data, or holds pixels of a different
// size. Because of the size test, a resized texture starts afresh in Pixels.
CpuTargetData* Find(const RenderTexture& texture) {
    auto* data = dynamic_cast<CpuTargetData*>(texture.Gpu().Get());
    return data != nullptr && data->width == texture.Width() && data->height == texture.Height() ? data
                                                                                                 : nullptr;
}

/// The target's pixels, made transparent black on first use.
CpuTargetData& Pixels(RenderTexture& texture) {
    if (CpuTargetData* data = Find(texture)) {
        return *data;
    }
    auto data = std::make_unique<CpuTargetData>();
    data->width = std::max(texture.Width(), 0);
    data->height = std::max(texture.Height(), 0);
    data->pixels.assign(static_cast<std::size_t>(data->width) * static_cast<std::size_t>(data->height),
                        Color32(0, 0, 0, 0));
    // Taken before the move empties the pointer; it stays valid because the move passes on
    // ownership without relocating the object.
    CpuTargetData& made = *data;
    texture.Gpu().Set(std::move(data), texture.Revision());
    return made;
}

/// A texture's texel, clamped into it; transparent black for a texture without CPU pixels.
Color Texel(const Texture& texture, int x, int y) {
    // Both sizes must be at least 1, since a clamp needs its low bound not above its high one;
    // Sample checks this first.
    x = std::clamp(x, 0, texture.Width() - 1);
    y = std::clamp(y, 0, texture.Height() - 1);
    if (const auto* image = dynamic_cast<const Texture2D*>(&texture)) {
        return image->GetPixel(x, y).ToColor();
    }
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        if (const CpuTargetData* data = Find(*target)) {
            return data
                ->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(data->width) +
                         static_cast<std::size_t>(x)]
                .ToColor();
        }
    }
    return Color::Clear;
}

Color Sample(const Texture* texture, float u, float v) {
    if (texture == nullptr || texture->Width() < 1 || texture->Height() < 1) {
        return Color::Clear;
    }
    // Taking off half a texel puts texel centres on whole numbers: with width 4, u = 0.5 gives x =
    // 1.5, an even mix of texels 1 and 2.
    const float x = u * static_cast<float>(texture->Width()) - 0.5f;
    const float y = v * static_cast<float>(texture->Height()) - 0.5f;
    if (texture->filterMode == FilterMode::Point) {
        return Texel(*texture, static_cast<int>(std::floor(x + 0.5f)),
                     static_cast<int>(std::floor(y + 0.5f)));
    }
    // Floor, not a plain cast, because x can be negative: u = 0 gives -0.5, so x0 is -1 and fx is
    // 0.5, and both neighbours clamp to texel 0.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const Color bottom = Color::Lerp(Texel(*texture, x0, y0), Texel(*texture, x0 + 1, y0), fx);
    const Color top = Color::Lerp(Texel(*texture, x0, y0 + 1), Texel(*texture, x0 + 1, y0 + 1), fx);
    return Color::Lerp(bottom, top, fy);
}

/// A premultiplied source over the destination.
Color Over(const Color& source, const Color& destination) {
    const float keep = 1.0f - source.a;
    return {source.r + destination.r * keep, source.g + destination.g * keep, source.b + destination.b * keep,
            source.a + destination.a * keep};
}

/// A straight tint as a premultiplied one.
Color Premultiplied(const Color& tint) {
    return {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
}

void Stamp(const TextureCommand& command, CpuTargetData& target) {
    const Material& material = *command.material;
    const glm::vec4 st = material.GetVector(kTextureSt, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    const Color tint = Premultiplied(material.GetColor(kColor, Color::White));
    // A zero size covers nothing and would divide by zero below. A negative one mirrors the stamp:
    // z = -1 with no offset gives left = 1, so u runs from 1 down to 0 across the target.
    if (st.z == 0.0f || st.w == 0.0f) {
        return;
    }
    // The stamp's lower-left corner in 0..1 of the target.
    const float left = 0.5f + st.x - st.z * 0.5f;
    // With st = (0.25, 0, 0.5, 0.5), left is 0.5 and bottom is 0.25, so the stamp covers 0.5..1
    // across and 0.25..0.75 up.
    const float bottom = 0.5f + st.y - st.w * 0.5f;
    for (int y = 0; y < target.height; ++y) {
        const float v = ((static_cast<float>(y) + 0.5f) / static_cast<float>(target.height) - bottom) / st.w;
        // The upper end is excluded so that stamps laid edge to edge do not both draw a texel
        // centred on the shared edge.
        if (v < 0.0f || v >= 1.0f) {
            continue;
        }
        for (int x = 0; x < target.width; ++x) {
            const float u = ((static_cast<float>(x) + 0.5f) / static_cast<float>(target.width) - left) / st.z;
            if (u < 0.0f || u >= 1.0f) {
                continue;
            }
            Color32& pixel =
                target.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) +
                              static_cast<std::size_t>(x)];
            // The sampled texel is used as already premultiplied; only the tint was converted, so
            // the product has the form Over expects.
            pixel = Color32::FromColor(Over(Sample(command.source.get(), u, v) * tint, pixel.ToColor()));
        }
    }
}

void Copy(const TextureCommand& command, CpuTargetData& target) {
    for (int y = 0; y < target.height; ++y) {
        // Sampling at target texel centres scales the source to fit. At equal sizes each centre
        // lands on its own source texel: x = 1 of 4 gives u = 0.375, which Sample turns back into
        // 1.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(target.height);
        for (int x = 0; x < target.width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(target.width);
            target.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) +
                          static_cast<std::size_t>(x)] =
                Color32::FromColor(Sample(command.source.get(), u, v));
        }
    }
}

} // namespace

void CpuTextureCommands::Execute(const TextureCommand& command) {
    if (!command.target) {
        return;
    }
    CpuTargetData& target = Pixels(*command.target);
    if (command.kind == TextureCommand::Kind::Clear) {
        std::fill(target.pixels.begin(), target.pixels.end(), Color32::FromColor(command.color));
    } else if (command.material && command.material->ShaderName() == BuiltinShaders::kTextureStamp) {
        Stamp(command, target);
    } else {
        // A material with another shader has no effect here; the source is copied without it.
        Copy(command, target);
    }
}

void CpuTextureCommands::Execute(const std::vector<TextureCommand>& commands) {
    for (const TextureCommand& command : commands) {
        Execute(command);
    }
}

std::shared_ptr<Texture2D> CpuTextureCommands::Read(const RenderTexture& texture) {
    // Uses Find and not Pixels, so that reading never creates pixels for the texture.
    const CpuTargetData* data = Find(texture);
    if (data == nullptr || data->pixels.empty()) {
        return nullptr;
    }
    auto image = Texture2D::FromPixels(data->width, data->height, data->pixels);
    if (image) {
        image->name = texture.name;
    }
    return image;
}

} // namespace engine
