/*
 * Finds the zone a level belongs to, and the zone after it, by walking an ordered list of level
 * counts. Read fills the list and the level flags, and RemoteFields ties both to remote keys; the
 * JSON functions convert single items. Lookups work out a zone's level range and write it into the
 * item, so MinLevelIndex and MaxLevelIndex mean something only after one. Returned pointers lead
 * into m_zoneItems or to m_lastZoneItem and must not be kept across a change of the list.
 */
#include "game/levels/zones/ZonesConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/ConfigFieldRead.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/profile/User.h"
#include "framework/remote/RemoteJSONField.h"

namespace game {
namespace {

using ZoneItem = ZonesConfig::ZoneItem;
using ZoneFlag = ZonesConfig::ZoneFlag;

const auto kType = engine::TypeRegistration<ZonesConfig>("ZonesConfig")
                       .FullName("Configs.ZonesConfig")
                       .Base<framework::RemoteConfig>()
                       .Interface<engine::IInjectable>();

// MinLevelIndex and MaxLevelIndex are left out because the lookups write them.
const auto kZoneItemFields = engine::FieldRegistration<ZoneItem>("ZoneItem")
                                 .Field("IsEndless", &ZoneItem::IsEndless)
                                 .Field("LevelsCount", &ZoneItem::LevelsCount)
                                 .Field("PrevIconSprite", &ZoneItem::PrevIconSprite)
                                 .Field("NextIconSprite", &ZoneItem::NextIconSprite)
                                 .Field("CellBgGradient", &ZoneItem::CellBgGradient)
                                 .Field("EnvironmentSceneName", &ZoneItem::EnvironmentSceneName);

// The JSON functions for ZoneFlag carry the number of the flag, not these names.
const engine::EnumRegistration<ZoneFlag::SpritesFlag>
    kSpritesFlagNames({{"Chest", ZoneFlag::SpritesFlag::Chest},
                       {"Ramp", ZoneFlag::SpritesFlag::Ramp},
                       {"Shield", ZoneFlag::SpritesFlag::Shield},
                       {"Spikes", ZoneFlag::SpritesFlag::Spikes},
                       {"Skull", ZoneFlag::SpritesFlag::Skull}});

const auto kZoneFlagFields = engine::FieldRegistration<ZoneFlag>("ZoneFlag")
                                 .Field("LevelId", &ZoneFlag::LevelId)
                                 .Field("SpriteFlag", &ZoneFlag::SpriteFlag);

/// The number of levels a zone spans when the level index is asked for.
int LevelsOf(const ZoneItem& zone, int levelIndex) {
    // An endless zone reaches past the index asked for wherever it starts: for level index 20 it
    // counts 20 + 10 = 30 levels.
    return zone.IsEndless ? levelIndex + ZonesConfig::ENDLESS_LEVELS_COUNT_OFFSET : zone.LevelsCount;
}

nlohmann::json GradientJson(const engine::Gradient& gradient) {
    nlohmann::json colors = nlohmann::json::array();
    for (const engine::GradientColorKey& key : gradient.ColorKeys()) {
        // The RGB text carries no alpha; the separate alpha keys hold it.
        colors.push_back({{"color", key.color.ToHexRGB()}, {"time", key.time}});
    }
    nlohmann::json alphas = nlohmann::json::array();
    for (const engine::GradientAlphaKey& key : gradient.AlphaKeys()) {
        alphas.push_back({{"alpha", key.alpha}, {"time", key.time}});
    }
    return {{"colorKeys", colors}, {"alphaKeys", alphas}};
}

engine::Gradient GradientFrom(const nlohmann::json& json) {
    std::vector<engine::GradientColorKey> colors;
    for (const nlohmann::json& key : json.value("colorKeys", nlohmann::json::array())) {
        // A missing colour and one that does not parse both end as white.
        const auto color = engine::Color::FromHex(key.value("color", std::string("#FFFFFF")));
        colors.push_back({color.value_or(engine::Color::White), key.value("time", 0.0f)});
    }
    std::vector<engine::GradientAlphaKey> alphas;
    for (const nlohmann::json& key : json.value("alphaKeys", nlohmann::json::array())) {
        alphas.push_back({key.value("alpha", 1.0f), key.value("time", 0.0f)});
    }
    engine::Gradient gradient;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    return gradient;
}

} // namespace

std::string ZoneItem::ToString() const {
    std::string samples;
    for (int i = 0; i < 10; ++i) {
        samples +=
            "<color=#" + CellBgGradient.Evaluate(static_cast<float>(i) * 0.1f).ToHexRGBA() + ">i</color>";
    }
    return "[ZoneItem LevelsCount=" + std::to_string(LevelsCount) +
           " MinLevelIndex=" + std::to_string(MinLevelIndex) +
           " MaxLevelIndex=" + std::to_string(MaxLevelIndex) + " CellBgGradient=" + samples + "]";
}

void to_json(nlohmann::json& json, const ZoneItem& zone) {
    json = {{"IsEndless", zone.IsEndless},
            {"LevelsCount", zone.LevelsCount},
            {"PrevIconSprite", zone.PrevIconSprite},
            {"NextIconSprite", zone.NextIconSprite},
            {"CellBgGradient", GradientJson(zone.CellBgGradient)},
            {"EnvironmentSceneName", zone.EnvironmentSceneName}};
}

void from_json(const nlohmann::json& json, ZoneItem& zone) {
    // Clearing first keeps a reused item from holding old values, and also resets its level range.
    zone = {};
    zone.IsEndless = json.value("IsEndless", false);
    zone.LevelsCount = json.value("LevelsCount", 0);
    zone.PrevIconSprite = json.value("PrevIconSprite", std::string());
    zone.NextIconSprite = json.value("NextIconSprite", std::string());
    // A missing or non-object gradient leaves the default one. The other fields fall back when
    // their key is missing, but a value of an incompatible type makes json.value throw.
    if (const auto gradient = json.find("CellBgGradient"); gradient != json.end() && gradient->is_object()) {
        zone.CellBgGradient = GradientFrom(*gradient);
    }
    zone.EnvironmentSceneName = json.value("EnvironmentSceneName", std::string());
}

void to_json(nlohmann::json& json, const ZoneFlag& flag) {
    json = {{"LevelId", flag.LevelId}, {"SpriteFlag", static_cast<int>(flag.SpriteFlag)}};
}

void from_json(const nlohmann::json& json, ZoneFlag& flag) {
    flag.LevelId = json.value("LevelId", std::string());
    const int kind = json.value("SpriteFlag", 0);
    // Numbers outside 0 to 4 become Chest, so SpriteFlag stays a named value: 3 gives Spikes, 7
    // gives Chest. The upper bound is the last enumerator and has to move if one is added after
    // Skull.
    flag.SpriteFlag = kind >= 0 && kind <= static_cast<int>(ZoneFlag::SpritesFlag::Skull)
                          ? static_cast<ZoneFlag::SpritesFlag>(kind)
                          : ZoneFlag::SpritesFlag::Chest;
}

void ZonesConfig::InjectDependencies(engine::DiContainer& container) {
    User = container.TryResolve<framework::User>();
}

void ZonesConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    engine::ReadConfigField(fields, "m_lastZoneItem", m_lastZoneItem, context);
    engine::ReadConfigField(fields, "m_zoneItems", m_zoneItems, context);
    engine::ReadConfigField(fields, "m_zoneFlag", m_zoneFlag, context);
    context.ReadField(fields, "m_prevFlags", m_prevFlags);
    context.ReadField(fields, "m_currentFlags", m_currentFlags);
    context.ReadField(fields, "m_nextFlags", m_nextFlags);
    // Drops the cached total so that SumLevels adds up the list just read.
    m_sumLevels = 0;
}

std::vector<framework::RemoteFieldSlot> ZonesConfig::RemoteFields() {
    return {
        Slot(std::make_shared<framework::RemoteJSONField<std::vector<ZoneItem>>>("group_of_levels"),
             m_zoneItems),
        Slot(std::make_shared<framework::RemoteJSONField<std::vector<ZoneFlag>>>("levels_with_special_label"),
             m_zoneFlag)};
}

ZoneItem* ZonesConfig::GetZoneItem(int levelIndex) {
    if (m_zoneItems.empty()) {
        // Callers read the zone at once; the last-zone item keeps the strips and scenes working.
        engine::Log::Error("ZonesConfig: GetZoneItem: m_zoneItems is NULL!");
        // The fallback spans from level 0: an endless item asked for index 4 gets the range 0 to
        // 13.
        m_lastZoneItem.MinLevelIndex = 0;
        m_lastZoneItem.MaxLevelIndex = LevelsOf(m_lastZoneItem, levelIndex) - 1;
        return &m_lastZoneItem;
    }
    int start = 0;
    // start is the sum of the counts passed so far. With counts 5 and 8, index 7 is not below 5
    // but is below 13, so the second zone gets the range 5 to 12. An endless zone matches any
    // index that reaches it, so zones listed after it are not found here.
    for (ZoneItem& zone : m_zoneItems) {
        const int count = LevelsOf(zone, levelIndex);
        if (levelIndex < start + count) {
            zone.MinLevelIndex = start;
            zone.MaxLevelIndex = start + count - 1;
            return &zone;
        }
        start += count;
    }
    engine::Log::Error("ZonesConfig: GetZoneItem: result is NULL! lvlIndex=" + std::to_string(levelIndex));
    return nullptr;
}

ZoneItem* ZonesConfig::GetNextZoneItem(int levelIndex) {
    if (m_zoneItems.empty()) {
        return &m_lastZoneItem;
    }
    // An index beyond all zones gives null here, which the other overload turns into the first
    // zone.
    return GetNextZoneItem(GetZoneItem(levelIndex));
}

ZoneItem* ZonesConfig::GetNextZoneItem(const ZoneItem* currentZoneItem) {
    if (m_zoneItems.empty()) {
        return &m_lastZoneItem;
    }
    int index = -1;
    for (std::size_t i = 0; i < m_zoneItems.size(); ++i) {
        // Zones are matched by address, so the argument must point into m_zoneItems; a copy with
        // equal values counts as not found.
        if (&m_zoneItems[i] == currentZoneItem) {
            index = static_cast<int>(i);
        }
    }
    // The modulo covers both edges: not found is -1 and gives 0, and the last of three zones gives
    // 3 % 3 = 0. The empty check above keeps the divisor from being zero.
    return GetZoneByIndex((index + 1) % static_cast<int>(m_zoneItems.size()));
}

ZoneItem* ZonesConfig::GetZoneByIndex(int zoneIndex) {
    if (zoneIndex < 0 || static_cast<std::size_t>(zoneIndex) >= m_zoneItems.size()) {
        return nullptr;
    }
    // The start is the sum of the stored counts before the zone: with counts 5, 8 and 10, index 2
    // gets the range 13 to 22.
    int sum = 0;
    for (int i = 0; i < zoneIndex; ++i) {
        sum += m_zoneItems[static_cast<std::size_t>(i)].LevelsCount;
    }
    ZoneItem& zone = m_zoneItems[static_cast<std::size_t>(zoneIndex)];
    zone.MinLevelIndex = sum;
    zone.MaxLevelIndex = sum + zone.LevelsCount - 1;
    return &zone;
}

ZoneItem* ZonesConfig::CurrentZoneItem() {
    if (User == nullptr) {
        engine::Log::Error("ZonesConfig: CurrentZoneItem: no User is bound");
        return nullptr;
    }
    return GetZoneItem(User->Data().CurrentLevelIndex.Value());
}

std::string ZonesConfig::GetEnvironmentSceneName() {
    const ZoneItem* zone = CurrentZoneItem();
    return zone != nullptr ? zone->EnvironmentSceneName : std::string();
}

int ZonesConfig::SumLevels() {
    // Zero doubles as the mark for not yet added up, so a total of zero is worked out again on
    // each call.
    if (m_sumLevels == 0) {
        for (const ZoneItem& zone : m_zoneItems) {
            m_sumLevels += zone.LevelsCount;
        }
    }
    return m_sumLevels;
}

const ZoneFlag* ZonesConfig::FindZoneFlag(const std::string& levelId) const {
    // With duplicate ids the first entry in the list wins.
    for (const ZoneFlag& flag : m_zoneFlag) {
        if (flag.LevelId == levelId) {
            return &flag;
        }
    }
    return nullptr;
}

} // namespace game
