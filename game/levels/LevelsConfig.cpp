/*
 * Turns a level index into a level: indexes inside the list are read directly, and later ones go
 * to the repeat strategy when one is set, otherwise to the list's own rotation. The list comes
 * from the asset through Read, and RemoteFields ties the same vector to a remote JSON field. The
 * two JSON functions convert single entries, and ToJson relies on the writing one to log the list.
 */
#include "game/levels/LevelsConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/remote/RemoteJSONField.h"
#include "game/levels/RepeatLevelsConfig.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelsConfig>("LevelsConfig")
                       .Base<framework::RemoteConfig>()
                       .Interface<engine::IInjectable>();

} // namespace

void to_json(nlohmann::json& json, const LevelsConfig::LevelConfig& level) {
    json = nlohmann::json{
        {"level_id", level.LevelId}, {"repeat_level", level.RepeatLevel}, {"sublevel_ids", level.SubLevels}};
}

void from_json(const nlohmann::json& json, LevelsConfig::LevelConfig& level) {
    // Starts from the defaults, so a reused object keeps nothing of its earlier contents; a level
    // without "repeat_level" is repeatable.
    level = {};
    if (const auto id = json.find("level_id"); id != json.end() && !id->is_null()) {
        level.LevelId = id->get<std::string>();
    }
    if (const auto repeat = json.find("repeat_level"); repeat != json.end()) {
        level.RepeatLevel = repeat->get<bool>();
    }
    if (const auto subLevels = json.find("sublevel_ids"); subLevels != json.end() && !subLevels->is_null()) {
        level.SubLevels = subLevels->get<std::vector<std::string>>();
    }
}

LevelsConfig::LevelConfig LevelsConfig::GetLevelConfig(int levelIndex) {
    if (levelIndex < 0) {
        engine::Log::Error("LevelsConfig: GetLevelConfig: level index " + std::to_string(levelIndex) +
                           " is negative; the first level plays");
        levelIndex = 0;
    }
    LevelConfig level;
    if (TryGetLevelConfig(level, levelIndex)) {
        return level;
    }
    // Checked before the strategy is asked: with no levels the result is a default one with an
    // empty id.
    if (Levels.empty()) {
        engine::Log::Error("LevelsConfig: GetLevelConfig: the level list is empty");
        return {};
    }
    if (m_repeatLevelsConfig != nullptr) {
        return m_repeatLevelsConfig->GetRepeatLevel(levelIndex, Levels);
    }
    return GetRepeatLevel(levelIndex);
}

// On failure levelConfig is left untouched.
bool LevelsConfig::TryGetLevelConfig(LevelConfig& levelConfig, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Levels.size()) {
        return false;
    }
    levelConfig = Levels[static_cast<std::size_t>(index)];
    return true;
}

LevelsConfig::LevelConfig LevelsConfig::GetRepeatLevel(int level) const {
    const std::vector<LevelConfig> repeatable = RepeatLevelsConfig::Repeatable(Levels);
    if (repeatable.empty()) {
        return RepeatLevelsConfig::NoRepeatableLevel(Levels, level, "LevelsConfig: GetRepeatLevel");
    }
    const int count = static_cast<int>(Levels.size());
    const int n = static_cast<int>(repeatable.size());
    // The rotation starts at the first repeatable level right after the end. With 5 levels of
    // which only Levels[1] is not repeatable, index 7 gives (7 - 5) % 4 = 2, which is Levels[3].
    // Adding n keeps the position non-negative for a level below count: 3 gives -2, then 2.
    const int position = ((level - count) % n + n) % n;
    return repeatable[static_cast<std::size_t>(position)];
}

// SetRepeatLevels does not inject, so a strategy set after this call needs another one.
void LevelsConfig::InjectDependencies(engine::DiContainer& container) {
    if (m_repeatLevelsConfig != nullptr) {
        m_repeatLevelsConfig->InjectDependencies(container);
    }
}

void LevelsConfig::ToJson() const {
    engine::Log::Info(nlohmann::json(Levels).dump());
}

void LevelsConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_repeatLevelsConfig", m_repeatLevelsConfig);
    context.ReadField(fields, "Levels", Levels);
}

std::vector<framework::RemoteFieldSlot> LevelsConfig::RemoteFields() {
    return {Slot(std::make_shared<framework::RemoteJSONField<std::vector<LevelConfig>>>("levels_config_list"),
                 Levels)};
}

} // namespace game
