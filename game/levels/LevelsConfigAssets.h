#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/ConfigAsset.h"

#include <string>
#include <vector>

namespace game {

/// The level asset catalogue: one asset reference per sub-level id, in the order of LevelInfos.
class LevelsConfigAssets : public engine::ConfigAsset {
public:
    /// The catalogue entry of one sub-level.
    struct LevelInfo {
        std::string Name;
        /// Not consulted: the loader decides by the asset's kind.
        bool NeedInstantiate = true;
    };

    /// The reference at the index of the first entry named levelId; an empty reference when there is none.
    engine::AssetReference GetLevel(const std::string& levelId) const;
    /// The first entry named levelId, or null.
    const LevelInfo* GetLevelInfo(const std::string& levelId) const;
    /// The index of the first entry named levelId, or -1.
    int IndexOf(const std::string& levelId) const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    std::vector<engine::AssetReference> Levels;
    std::vector<LevelInfo> LevelInfos;
};

} // namespace game
