#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/textures/TextureOptions.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// Fills a new square texture with a solid colour or a gradient in one of four directions. Its menu
/// command "Generate" also writes the result as PNG to savePath, inside the "techart" folder of the
/// application's data directory.
class TextureGenerator : public ExtendedBehaviour {
public:
    /// The folder under the data directory that generated textures are written to.
    static constexpr const char* kOutputFolder = "techart";

    TextureGenerator();

    /// A new textureSize x textureSize texture; null, with an error, for a size that is not one of the
    /// TextureSize values.
    std::shared_ptr<engine::Texture2D> Generate();
    /// Writes the last generated texture under dataDirectory/techart; false, with an error, when there
    /// is none or savePath would leave that folder.
    bool Save(const std::filesystem::path& dataDirectory) const;
    /// The last generated texture, or null.
    const std::shared_ptr<engine::Texture2D>& Texture() const { return texture; }

    void SetFill(int size, const engine::Color& color, ColorMode mode, GradientDirection direction);
    void SetSavePath(std::string path) { savePath = std::move(path); }

private:
    void LitWithColor(engine::Texture2D& target) const;
    void LitWithGradient(engine::Texture2D& target) const;
    /// The menu command: generate, then save when a path is set.
    void GenerateAndSave();

    int textureSize = static_cast<int>(TextureSize::Small);
    engine::Color litColor = engine::Color::White;
    ColorMode colorMode = ColorMode::Solid;
    GradientDirection gradientDirection = GradientDirection::LeftToRight;
    std::string savePath;
    std::shared_ptr<engine::Texture2D> texture;

    static const engine::FieldRegistration<TextureGenerator> s_fields;
};

} // namespace techart
