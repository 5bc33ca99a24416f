#pragma once

#include <memory>
#include <string>

namespace engine {
class DebugOptionContainer;
class DiContainer;
} // namespace engine
namespace framework {
class IAds;
class IAnalytics;
class ModulesController;
class User;
} // namespace framework

namespace game {

class GameCoreConfig;
class ILevelResult;
class LevelLoader;

/// The game core's debug options: ad and analytics shortcuts, coins, the level number and id, level
/// complete, fail, restart and reload, module shortcuts and a profile save. Made only when the debug
/// console is on.
class DebugGame {
public:
    void Inject(engine::DiContainer& container);
    /// The option group as the console shows it.
    std::shared_ptr<engine::DebugOptionContainer> Options();

    int LevelNumber() const;
    void SetLevelNumber(int value);
    std::string LevelId() const;
    void ReloadLevel();

private:
    std::shared_ptr<framework::ModulesController> ModulesController;
    std::shared_ptr<ILevelResult> LevelResult;
    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<game::GameCoreConfig> GameCoreConfig;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<game::LevelLoader> LevelLoader;
};

} // namespace game
