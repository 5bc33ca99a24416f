/*
 * Fills an asset database with the loaders for templates, sprites, animator controllers, skinned
 * meshes, voxel figures and scenes, each filed under the type name its own class declares.
 */
#include "app/ContentLoaders.h"

#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/SkinnedMeshAssetLoader.h"
#include "engine/render/SpriteAssetLoader.h"
#include "engine/render/VoxelFigureAssetLoader.h"
#include "engine/scene/SceneAssetLoader.h"
#include "engine/scene/TemplateAssetLoader.h"

#include <memory>
#include <string>

namespace app {

// Call it before content of these kinds is loaded: GameRunner::Start does so right after making
// the database, ahead of the UiSprite label and the first scene. The loaders are handed over as
// shared pointers, so the caller keeps nothing.
void RegisterContentLoaders(engine::AssetDatabase& assets) {
    assets.RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                          std::make_shared<engine::TemplateAssetLoader>());
    assets.RegisterLoader(std::string(engine::SpriteAssetLoader::kType),
                          std::make_shared<engine::SpriteAssetLoader>());
    assets.RegisterLoader(std::string(engine::AnimatorControllerAssetLoader::kType),
                          std::make_shared<engine::AnimatorControllerAssetLoader>());
    assets.RegisterLoader(std::string(engine::SkinnedMeshAssetLoader::kType),
                          std::make_shared<engine::SkinnedMeshAssetLoader>());
    assets.RegisterLoader(std::string(engine::VoxelFigureAssetLoader::kType),
                          std::make_shared<engine::VoxelFigureAssetLoader>());
    assets.RegisterLoader(std::string(engine::SceneAssetLoader::Type),
                          std::make_shared<engine::SceneAssetLoader>());
}

} // namespace app
