#pragma once

#include "framework/analytics/AnalyticsParameters.h"
#include "framework/loading/IModuleLoadingWaiter.h"
#include "framework/modules/Module.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DebugOptionContainer;
}
namespace framework {
class IAnalytics;
class User;
} // namespace framework

namespace game {

class CustomDebugGame;
class DebugGame;
class GameCoreConfig;
class ILoadingState;

/// The game core: the main module shown once loading ends. It adds the level number, sub-level id and
/// coins to every analytics event, offers the game's debug options, and holds the loading screen until
/// the loading state has been left.
class CustomGameCoreModule : public framework::Module, public framework::IModuleLoadingWaiter {
public:
    bool NeedWaitLoadingScreen() const override;
    /// Sets "level_number", "sublevel_id" and "coins" on the parameters (a new map when none are given).
    framework::AnalyticsParameters
    DefaultParameters(std::optional<framework::AnalyticsParameters> parameters) const;
    /// The sub-level being played, or the last one of a level just completed.
    std::string GetSublevelId() const;
    void InitDebug();
    void PinDebugCategory(const std::string& category);

protected:
    void InjectMembers(engine::DiContainer& container) override;
    void OnInit() override;
    void OnDeInit() override;

    mutable std::shared_ptr<ILoadingState> m_loadingState;
    std::shared_ptr<framework::IAnalytics> m_analytics;
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<GameCoreConfig> Config;

private:
    std::shared_ptr<DebugGame> m_debugGame;
    std::shared_ptr<CustomDebugGame> m_customDebugGame;
    std::vector<std::shared_ptr<engine::DebugOptionContainer>> m_debugOptions;
};

} // namespace game
