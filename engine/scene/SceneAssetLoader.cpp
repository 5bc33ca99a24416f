/*
 * Delegates the whole read to the ReadJsonAsset template, instantiated for SceneDescription.
 */
#include "engine/scene/SceneAssetLoader.h"

#include "engine/scene/JsonAssetRead.h"
#include "engine/scene/SceneDescription.h"

namespace engine {

AssetObject SceneAssetLoader::Load(AssetReadContext& context) {
    return ReadJsonAsset<SceneDescription>(context);
}

} // namespace engine
