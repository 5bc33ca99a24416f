#pragma once

#include <string_view>

#include "engine/assets/AssetLoader.h"

namespace engine {

/// Reads catalog entries of type "Scene" into SceneDescriptions, which SceneManager::LoadSceneAsync
/// loads like build-list scenes (environment scenes loaded by address).
class SceneAssetLoader : public AssetLoader {
public:
    static constexpr std::string_view Type = "Scene";

    AssetObject Load(AssetReadContext& context) override;
};

} // namespace engine
