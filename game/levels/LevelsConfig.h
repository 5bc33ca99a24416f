#pragma once

#include "engine/di/IInjectable.h"
#include "framework/remote/RemoteConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
}

namespace game {

class RepeatLevelsConfig;

/// The game's levels in play order, each a short list of sub-level ids; indexes past the end repeat the
/// levels marked repeatable, by the list's own rule or by a repeat strategy.
class LevelsConfig : public framework::RemoteConfig, public engine::IInjectable {
public:
    /// One level: its id, whether it may be replayed past the end of the list, and its sub-level ids.
    struct LevelConfig {
        std::string LevelId;
        bool RepeatLevel = true;
        std::vector<std::string> SubLevels;

        bool operator==(const LevelConfig&) const = default;
    };

    /// The level played at the index; logged, and the nearest sensible level, when none can be chosen.
    virtual LevelConfig GetLevelConfig(int levelIndex);
    /// Levels[index] when the index lies inside the list.
    virtual bool TryGetLevelConfig(LevelConfig& levelConfig, int index) const;
    /// The list's own rule for an index past the end: the repeatable levels in turn.
    virtual LevelConfig GetRepeatLevel(int level) const;

    const std::shared_ptr<RepeatLevelsConfig>& RepeatLevels() const { return m_repeatLevelsConfig; }
    void SetRepeatLevels(std::shared_ptr<RepeatLevelsConfig> config) {
        m_repeatLevelsConfig = std::move(config);
    }

    /// Injects the repeat strategy with the same container.
    void InjectDependencies(engine::DiContainer& container) override;
    void Init(engine::DiContainer& container) { InjectDependencies(container); }
    /// Logs the list as JSON.
    void ToJson() const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;
    std::vector<framework::RemoteFieldSlot> RemoteFields() override;

    std::vector<LevelConfig> Levels;

private:
    std::shared_ptr<RepeatLevelsConfig> m_repeatLevelsConfig;
};

void to_json(nlohmann::json& json, const LevelsConfig::LevelConfig& level);
/// Members "level_id", "repeat_level" and "sublevel_ids"; missing ones keep their defaults.
void from_json(const nlohmann::json& json, LevelsConfig::LevelConfig& level);

} // namespace game
