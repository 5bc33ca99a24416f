/*
 * Turns a file's text into an asset named after the file without folder or extension:
 * "texts/intro.txt" becomes "intro".
 */
#include "engine/assets/TextAssetLoader.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/assets/TextAsset.h"

namespace engine {

AssetObject TextAssetLoader::Load(AssetReadContext& context) {
    std::optional<std::string> text = context.ReadText();
    // Tests the optional, not the string, so empty text still gives an asset.
    if (!text) {
        return {};
    }
    auto asset = std::make_shared<TextAsset>();
    asset->SetName(std::filesystem::path(context.Entry().file).stem().string());
    asset->SetText(std::move(*text));
    return AssetObject::From(std::move(asset));
}

} // namespace engine
