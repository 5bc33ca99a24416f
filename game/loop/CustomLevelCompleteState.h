#pragma once

#include "game/loop/LevelEndState.h"
#include "game/loop/ReturnToMenuFlow.h"

namespace engine {
class AudioMixer;
}
namespace framework {
class GameDataModel;
class IAds;
class IAnalytics;
class ModulesController;
} // namespace framework

namespace game {

class ILevelCompleteListener;

/// A won level: stamps and fires the outcome, advances the level index, loads the next level ahead,
/// reports it and shows the result screen. A replay request steps the index back; the way back to the menu
/// shows the interstitial of the level's ending (none after a bonus level).
class CustomLevelCompleteState : public LevelEndState {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void PreConfigurateSessionData(SessionArgs& sessionArgs) override;
    void OnEnter() override;
    void OnExit() override;
    void OnStateComplete() override;
    void OnLevelRestart() override;
    void OnReturnToMenu() override;
    virtual void OnTrackEvent();
    void OnInterstitialAdClosed() { m_returnToMenu.Finish(); }

protected:
    std::shared_ptr<framework::IAnalytics> Analytics;
    std::shared_ptr<framework::IAds> Ads;
    std::shared_ptr<framework::GameDataModel> GameDataModel;
    std::shared_ptr<game::GameCoreConfig> GameCoreConfig;
    std::shared_ptr<ILevelCompleteListener> CompleteListener;
    std::shared_ptr<engine::AudioMixer> AudioMixer;

private:
    ReturnToMenuFlow m_returnToMenu;
    /// The level object of the level just won, read before it is hidden.
    bool m_wasFightLevel = false;
    bool m_wasBonusLevel = false;
};

} // namespace game
