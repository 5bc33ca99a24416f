#pragma once

#include "game/loop/BaseGameState.h"

namespace engine {
class SignalBus;
}
namespace framework {
class ModulesController;
}

namespace game {

class SessionArgs;

/// Base of the level-end states: stamps the level's outcome, fires it so every part adds its result data,
/// and hides the level when the state is left.
class LevelEndState : public BaseGameState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnExit() override;
    virtual bool NeedHideLevelOnExit() const { return true; }
    virtual void PreConfigurateSessionData(SessionArgs& sessionArgs) = 0;

    /// The result screen's module.
    static constexpr const char* ResultScreenModule = "ResultScreenModule";

protected:
    /// A replay from the result screen: the level index steps back and the next level start counts a
    /// first attempt.
    void StepBackForReplay();
    /// Asks the module controller for the result screen with the level's outcome; false when refused.
    virtual bool TryShowResultScreen();

    std::shared_ptr<engine::SignalBus> Signals;
    std::shared_ptr<framework::ModulesController> m_modulesController;
};

} // namespace game
