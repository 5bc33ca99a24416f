/*
 * Turns the level index and sub-level saved on the user into the id of the sub-level to play. Both
 * failure paths log an error and still return, so a caller must expect an empty id.
 */
#include "game/levels/UserExtension.h"

#include "engine/log/Log.h"
#include "framework/profile/User.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/GameCoreConfig.h"

namespace game {

std::string UserExtension::GetTargetLevelId(const framework::User& user, const GameCoreConfig& gameConfig) {
    const int index = user.Data().CurrentLevelIndex.Value();
    const int sub = user.Data().CurrentSubLevel.Value();
    if (gameConfig.GetLevelsConfig() == nullptr) {
        engine::Log::Error("ERROR: UserExtension: GetTargetLevelId: GameCoreConfig has no levels config");
        return {};
    }
    const LevelsConfig::LevelConfig config = gameConfig.GetLevelsConfig()->GetLevelConfig(index);
    const int count = static_cast<int>(config.SubLevels.size());
    // The sign is tested before the cast, as a negative value would become a huge index. With
    // three sub-levels, 2 is the last one taken.
    if (sub >= 0 && sub < count) {
        return config.SubLevels[static_cast<std::size_t>(sub)];
    }
    engine::Log::Error("Can't start levelIndex(" + std::to_string(index) + ") with subLevelIndex(" +
                       std::to_string(sub) + "), because total sublevels " + std::to_string(count));
    return count > 0 ? config.SubLevels.front() : std::string();
}

} // namespace game
