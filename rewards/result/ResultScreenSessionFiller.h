#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/Lifecycle.h"
#include "game/loop/SessionArgs.h"
#include "rewards/result/SignalHook.h"

#include <memory>

namespace framework {
class User;
}

namespace game {
class ResultTitleWidgetData;
}

namespace rewards {

class LevelMultipliersConfig;
class ResultScreenData;

/// Adds the result screen's own records to every level result when the SessionArgs signal fires: the
/// title and level number when the level object did not, and the coin multiplier of the level.
class ResultScreenSessionFiller : public engine::IInitializable, public engine::IDisposable {
public:
    using SessionArgsSignal = game::SessionArgsSignal;
    using ConstructorDeps = engine::Deps<engine::Dep<framework::User>, engine::Dep<engine::SignalBus>,
                                         engine::Dep<ResultScreenData>, engine::Dep<LevelMultipliersConfig>>;

    ResultScreenSessionFiller(std::shared_ptr<framework::User> user,
                              std::shared_ptr<engine::SignalBus> signals,
                              std::shared_ptr<ResultScreenData> resultScreenData,
                              std::shared_ptr<LevelMultipliersConfig> levelMultipliersConfig);

    /// Subscribes to the SessionArgs signal (declaring it when the game core has not).
    void Initialize() override;
    void Dispose() override { m_sessionArgs.Reset(); }
    virtual void OnSessionArgsFill(game::SessionArgs& sessionArgs);

private:
    std::shared_ptr<framework::User> User;
    std::shared_ptr<engine::SignalBus> Signals;
    std::shared_ptr<ResultScreenData> m_resultScreenData;
    std::shared_ptr<LevelMultipliersConfig> m_levelMultipliersConfig;
    SignalHook<SessionArgsSignal> m_sessionArgs;
    /// The title record this filler made last, while it lives.
    std::weak_ptr<game::ResultTitleWidgetData> m_madeTitle;
};

} // namespace rewards
