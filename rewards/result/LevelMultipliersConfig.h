#pragma once

#include "framework/remote/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace rewards {

/// The coin multipliers the result screen offers for a rewarded video, by level: each configured level
/// lists the multiplier to offer after 0, 1, 2, ... declined offers in a row; beyond the last configured
/// level a random configured level's list is offered every N-th level.
class LevelMultipliersConfig : public framework::RemoteConfig {
public:
    /// One configured level ("level" is the zero-based level index, "multipliers" the list).
    class LevelMultipliersItem {
    public:
        LevelMultipliersItem GetClone() const { return *this; }

        int m_level = 0;
        std::vector<int> m_multipliers;
    };

    /// The multiplier for the zero-based level after tryIndex declined offers; 1 means no offer.
    int GetLevelMultiplier(int level, int tryIndex) const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;
    std::vector<framework::RemoteFieldSlot> RemoteFields() override;

    std::vector<LevelMultipliersItem> m_levelMultipliersItems;
    /// Beyond the last configured level: 0 never offers, -1 offers at every level, N every N-th level.
    int m_showMultiplierEachLevel = 1;
};

void to_json(nlohmann::json& json, const LevelMultipliersConfig::LevelMultipliersItem& item);
void from_json(const nlohmann::json& json, LevelMultipliersConfig::LevelMultipliersItem& item);

} // namespace rewards
