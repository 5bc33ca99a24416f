#pragma once

#include <string>

namespace framework {
class User;
}

namespace game {

class GameCoreConfig;

/// Level questions asked of the player profile.
class UserExtension {
public:
    /// The sub-level to play: sub-level CurrentSubLevel of the level at CurrentLevelIndex; out of range it
    /// is logged and the first sub-level is played (empty when the level has none).
    static std::string GetTargetLevelId(const framework::User& user, const GameCoreConfig& gameConfig);
};

} // namespace game
