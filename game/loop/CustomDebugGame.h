#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
class DebugOptionContainer;
class DiContainer;
} // namespace engine
namespace framework {
class User;
}

namespace game {

class GameCoreConfig;

/// The level object's debug options: the level number, the current level's sub-level ids, and a check that
/// every sub-level of the level list is in the level catalogue with an asset behind it.
class CustomDebugGame {
public:
    void Inject(engine::DiContainer& container);
    std::shared_ptr<engine::DebugOptionContainer> Options();

    int LevelNumber() const;
    void SetLevelNumber(int value);
    /// The current level's sub-level ids joined by "\n\r".
    std::string SubLevelIds() const;
    /// Checks one sub-level a frame and logs the result when done.
    void CheckLevelsResources();
    bool IsChecking() const { return m_checking != nullptr; }

private:
    /// Why the sub-level's asset cannot be had, or nothing.
    std::vector<std::string> CheckSubLevel(const std::string& subLevelId) const;

    std::shared_ptr<game::GameCoreConfig> GameCoreConfig;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    /// Set while a check runs; dropping it stops the check.
    std::shared_ptr<int> m_checking;
};

} // namespace game
