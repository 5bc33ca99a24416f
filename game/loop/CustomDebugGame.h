#pragma once

#include <memory>
#include <optional>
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
    /// The sub-level's asset key, or nothing with the reason added to the errors.
    std::optional<std::string> SubLevelKey(const std::string& subLevelId,
                                           std::vector<std::string>& errors) const;

    std::shared_ptr<game::GameCoreConfig> GameCoreConfig;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    /// Set while a check runs; dropping it stops the check.
    std::shared_ptr<int> m_checking;
};

} // namespace game
