/*
 * Loads a voxel figure file into a finished asset: a base figure is resolved first, because
 * parsing starts from its values, then the figure is parsed and built. A failed step yields an
 * empty AssetObject.
 */
#include "engine/render/VoxelFigureAssetLoader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReadContext.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/render/VoxelFigure.h"

namespace engine {

AssetObject VoxelFigureAssetLoader::Load(AssetReadContext& context) {
    const std::optional<nlohmann::json> json = context.ReadJson();
    if (!json) {
        return {};
    }
    std::shared_ptr<VoxelFigure> base;
    if (json->is_object() && json->contains("base")) {
        base = context.ResolveAsset<VoxelFigure>((*json)["base"], "base");
        if (!base) {
            context.Fail("'" + context.Entry().file + "': its base figure did not load");
            return {};
        }
    }
    std::string error;
    std::optional<VoxelFigure> figure = VoxelFigure::FromJson(*json, base.get(), error);
    if (!figure || !figure->Build(error)) {
        context.Fail("'" + context.Entry().file + "': " + error);
        return {};
    }
    // Build gives each mesh the same name, so the file's stem is set after it: "figures/hero.json"
    // gives "hero".
    figure->mesh->name = std::filesystem::path(context.Entry().file).stem().string();
    return AssetObject::From(std::make_shared<VoxelFigure>(std::move(*figure)));
}

} // namespace engine
