#pragma once

#include "game/loop/LevelEndState.h"
#include "game/loop/ReturnToMenuFlow.h"

namespace engine {
class AudioMixer;
}
namespace framework {
class IAds;
class IAnalytics;
class ModulesController;
} // namespace framework

namespace game {

/// A lost sub-level: stamps and fires the outcome with the restarts left and shows the result screen,
/// whose restart replays the sub-level and whose menu button returns through the interstitial
/// "after_level_failed".
class CustomLevelFailState : public LevelEndState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void PreConfigurateSessionData(SessionArgs& sessionArgs) override;
    void OnEnter() override;
    void OnExit() override;
    void OnLevelRestart() override;
    void OnReturnToMenu() override;
    virtual void OnTrackFailEvent();
    void OnInterstitialAdClosed() { m_returnToMenu.Finish(); }

protected:
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<engine::AudioMixer> AudioMixer;

private:
    ReturnToMenuFlow m_returnToMenu;
    bool m_restartRequested = false;
};

} // namespace game
