/*
 * Decodes a catalog entry's PNG bytes into a texture and wraps it in a sprite covering the whole
 * image, with both named after the file without its extension. An image that cannot be decoded is
 * reported through the context and gives an empty result.
 */
#include "engine/render/SpriteAssetLoader.h"

#include <cstdint>
#include <filesystem>

#include "engine/assets/AssetReadContext.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

static const auto s_spriteType = TypeRegistration<Sprite>("Sprite").FullName("Engine.Sprite");

AssetObject SpriteAssetLoader::Load(AssetReadContext& context) {
    const std::optional<std::string> bytes = context.ReadText();
    if (!bytes) {
        return {};
    }
    const std::string name = std::filesystem::path(context.Entry().file).stem().string();
    std::shared_ptr<Texture2D> texture = Texture2D::FromPngMemory(
        reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), context.Entry().file);
    if (!texture) {
        context.Fail("'" + context.Entry().file + "' is not a readable PNG image");
        return {};
    }
    // Named first, because the next line moves the texture into the sprite.
    texture->name = name;
    return AssetObject::From(std::make_shared<Sprite>(Sprite::Whole(std::move(texture), name)));
}

} // namespace engine
