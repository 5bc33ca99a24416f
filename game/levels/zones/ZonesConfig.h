#pragma once

#include "engine/di/IInjectable.h"
#include "engine/math/Gradient.h"
#include "framework/remote/RemoteConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace framework {
class User;
}

namespace game {

/// Levels grouped into zones: runs of levels sharing a cell gradient, two icons and an environment
/// scene. An endless zone holds every level from its start on.
class ZonesConfig : public framework::RemoteConfig, public engine::IInjectable {
public:
    /// The level count an endless zone reaches beyond the level index asked for.
    static constexpr int ENDLESS_LEVELS_COUNT_OFFSET = 10;

    /// One zone. MinLevelIndex and MaxLevelIndex (0-based) are written by each lookup.
    struct ZoneItem {
        bool IsEndless = false;
        int LevelsCount = 0;
        std::string PrevIconSprite;
        std::string NextIconSprite;
        engine::Gradient CellBgGradient;
        std::string EnvironmentSceneName;
        int MinLevelIndex = 0;
        int MaxLevelIndex = 0;

        std::string ToString() const;
    };

    /// A special label on one level of the zone strip.
    struct ZoneFlag {
        /// An index into a flag sprite list.
        enum class SpritesFlag { Chest = 0, Ramp = 1, Shield = 2, Spikes = 3, Skull = 4 };

        std::string LevelId;
        SpritesFlag SpriteFlag = SpritesFlag::Chest;
    };

    void InjectDependencies(engine::DiContainer& container) override;
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;
    std::vector<framework::RemoteFieldSlot> RemoteFields() override;

    /// The zone that holds the level index, or null (logged); the last-zone item (logged) without zones.
    ZoneItem* GetZoneItem(int levelIndex);
    /// The zone after the one that holds the level index, wrapping; the last-zone item without zones.
    ZoneItem* GetNextZoneItem(int levelIndex);
    /// The zone after the given one, wrapping (a zone not in the list gives the first).
    ZoneItem* GetNextZoneItem(const ZoneItem* currentZoneItem);
    /// The zone at the position in the list with its level range stored, or null.
    ZoneItem* GetZoneByIndex(int zoneIndex);
    /// The zone of the user's current level index, or null.
    ZoneItem* CurrentZoneItem();
    /// The environment scene of the user's current level's zone; empty when there is none.
    std::string GetEnvironmentSceneName();
    /// The stored level counts of all zones added up (cached once non-zero).
    int SumLevels();
    const std::vector<ZoneFlag>& ZoneFlags() const { return m_zoneFlag; }
    const std::vector<ZoneFlag>& GetZoneFlags() const { return m_zoneFlag; }
    /// The flag of a level id, or null.
    const ZoneFlag* FindZoneFlag(const std::string& levelId) const;

    ZoneItem m_lastZoneItem;
    std::vector<ZoneItem> m_zoneItems;
    std::vector<ZoneFlag> m_zoneFlag;
    std::vector<std::string> m_prevFlags;
    std::vector<std::string> m_currentFlags;
    std::vector<std::string> m_nextFlags;

private:
    std::shared_ptr<framework::User> User;
    int m_sumLevels = 0;
};

void to_json(nlohmann::json& json, const ZonesConfig::ZoneItem& zone);
void from_json(const nlohmann::json& json, ZonesConfig::ZoneItem& zone);
void to_json(nlohmann::json& json, const ZonesConfig::ZoneFlag& flag);
void from_json(const nlohmann::json& json, ZonesConfig::ZoneFlag& flag);

} // namespace game
