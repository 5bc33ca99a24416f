#pragma once

#include "game/loop/BaseGameState.h"
#include "game/loop/ILoadingState.h"

namespace framework {
class IAds;
class IAnalytics;
} // namespace framework

namespace game {

/// The framework's entry state: loads the level to play ahead (when configured) and moves to the menu.
class LoadingState : public BaseGameState, public ILoadingState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void OnEnter() override;
    void OnExit() override;
    bool IsComplete() const override { return m_isComplete; }

protected:
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<framework::IAds> Ads;

private:
    bool m_isComplete = false;
};

} // namespace game
