/*
 * Generates a square texture from the fill settings and can write it out as a PNG. Generate checks
 * the size, makes a new texture and hands it to one of the two fill methods; the result is kept in
 * the texture member, which Save later reads. The menu command chains the two through
 * GenerateAndSave, and SavePath decides where the file may go.
 */
#include "techart/textures/TextureGenerator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Color32.h"
#include "engine/scene/EnumNames.h"
#include "techart/textures/SavePath.h"
#include "techart/tools/EngineServices.h"

namespace techart {
namespace {

const engine::EnumRegistration<ColorMode> s_modes({{"Solid", ColorMode::Solid},
                                                   {"Gradient", ColorMode::Gradient}});
const engine::EnumRegistration<GradientDirection>
    s_directions({{"LeftToRight", GradientDirection::LeftToRight},
                  {"RightToLeft", GradientDirection::RightToLeft},
                  {"CenterToEdge", GradientDirection::CenterToEdge},
                  {"EdgeToCenter", GradientDirection::EdgeToCenter}});

// A new TextureSize value has to be added to this list, and to the sizes spelled out in Generate's
// error text.
bool AllowedSize(int size) {
    for (const TextureSize allowed :
         {TextureSize::Small, TextureSize::Medium, TextureSize::High, TextureSize::VeryHigh}) {
        if (size == static_cast<int>(allowed)) {
            return true;
        }
    }
    return false;
}

} // namespace

static const auto s_registration =
    engine::TypeRegistration<TextureGenerator>("TextureGenerator").Base<ExtendedBehaviour>();

// Being a static member gives the registration access to the private fields it points to.
const engine::FieldRegistration<TextureGenerator> TextureGenerator::s_fields =
    engine::FieldRegistration<TextureGenerator>()
        .Field("textureSize", &TextureGenerator::textureSize)
        .Field("litColor", &TextureGenerator::litColor)
        .Field("colorMode", &TextureGenerator::colorMode)
        .Field("gradientDirection", &TextureGenerator::gradientDirection)
        .Field("savePath", &TextureGenerator::savePath);

TextureGenerator::TextureGenerator() {
    // The command captures this, so it must not run after the object is gone.
    AddMenuCommand("Generate", [this] { GenerateAndSave(); });
}

void TextureGenerator::SetFill(int size, const engine::Color& color, ColorMode mode,
                               GradientDirection direction) {
    // Nothing is checked here; an unsuitable size is refused later by Generate, which also covers
    // sizes that did not come through this method.
    textureSize = size;
    litColor = color;
    colorMode = mode;
    gradientDirection = direction;
}

std::shared_ptr<engine::Texture2D> TextureGenerator::Generate() {
    if (!AllowedSize(textureSize)) {
        engine::Log::Error("TextureGenerator: Generate: '" + Name() + "' asks for an edge of " +
                           std::to_string(textureSize) + "; the sizes are 256, 512, 1024 and 2048");
        // The texture member is left as it was, so after a refusal Texture and Save still work
        // with the previous result.
        return nullptr;
    }
    // A new object each time means that holders of an earlier texture keep their pixels unchanged.
    texture = std::make_shared<engine::Texture2D>(textureSize, textureSize);
    texture->name = Name();
    if (colorMode == ColorMode::Solid) {
        LitWithColor(*texture);
    } else {
        LitWithGradient(*texture);
    }
    texture->Apply();
    return texture;
}

void TextureGenerator::LitWithColor(engine::Texture2D& target) const {
    target.SetPixels(
        std::vector<engine::Color32>(target.Pixels().size(), engine::Color32::FromColor(litColor)));
}

void TextureGenerator::LitWithGradient(engine::Texture2D& target) const {
    const int n = target.Width();
    const float size = static_cast<float>(n);
    // The allowed sizes are even and at least 256, so the halving is exact and the division by
    // half below is never by zero.
    const float half = static_cast<float>(n / 2);
    std::vector<engine::Color32> pixels(target.Pixels().size());
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            float share = 1.0f;
            switch (gradientDirection) {
            case GradientDirection::LeftToRight:
                // At n = 256 the share runs from 1 in column 0 down to 1/256 in column 255, so the
                // far side is dark but not zero. The opposite direction mirrors this.
                share = static_cast<float>(n - i) / size;
                break;
            case GradientDirection::RightToLeft:
                share = static_cast<float>(i + 1) / size;
                break;
            case GradientDirection::CenterToEdge:
            case GradientDirection::EdgeToCenter: {
                // Distance from the centre in units of half the edge. At n = 256, pixel (128, 128)
                // gives 0 and (0, 128) gives 1; the corner (0, 0) would give about 1.41 and is
                // clamped to 1, so everything outside the inscribed circle has one flat value.
                const float d = std::clamp(
                    glm::length(glm::vec2(half - static_cast<float>(i), half - static_cast<float>(j))) / half,
                    0.0f, 1.0f);
                share = gradientDirection == GradientDirection::CenterToEdge ? 1.0f - d : d;
                break;
            }
            }
            // Pixels are stored row by row, with j as the row and i as the column.
            pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] =
                engine::Color32::FromColor(litColor * share);
        }
    }
    target.SetPixels(std::move(pixels));
}

bool TextureGenerator::Save(const std::filesystem::path& dataDirectory) const {
    if (!texture) {
        engine::Log::Error("TextureGenerator: Save: '" + Name() + "' has generated nothing yet");
        return false;
    }
    std::string error;
    // An empty savePath is refused here with an error, whereas the menu command treats it as a
    // wish not to save.
    const auto file = SavePath::Resolve(dataDirectory / kOutputFolder, savePath, error);
    if (!file) {
        engine::Log::Error("TextureGenerator: Save: " + error + "; nothing is written");
        return false;
    }
    return texture->SavePng(file->string());
}

void TextureGenerator::GenerateAndSave() {
    // Testing the result of Generate, not the texture member, keeps a refused size from saving the
    // previous texture again.
    if (!Generate() || savePath.empty()) {
        return;
    }
    if (const auto dataDirectory = EngineServices::DataDirectory()) {
        Save(*dataDirectory);
    } else {
        engine::Log::Warning("TextureGenerator: Generate: no data directory to save '" + savePath + "' in");
    }
}

} // namespace techart
