#pragma once

#include "game/loop/InterstitialWait.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioMixer;
}

namespace game {

/// The way back to the menu from a level-end state: the sound is muted while an interstitial may show,
/// and once it has closed, failed or was not shown the volume comes back and the menu trigger is set,
/// once per entry. A second request in the same entry is ignored.
class ReturnToMenuFlow {
public:
    /// Called at each entry of the state.
    void Reset();
    /// False when a request was already made in this entry.
    bool Begin(engine::AudioMixer* mixer);
    /// Shows the interstitial of the placement (none: no ad) and finishes when it ends or at once.
    void ShowInterstitial(const std::shared_ptr<framework::IAds>& ads, const std::string& placement,
                          std::function<void()> toMenu);
    void Finish();

private:
    InterstitialWait m_wait;
    engine::AudioMixer* m_mixer = nullptr;
    std::function<void()> m_toMenu;
    float m_previousAudioVolume = 1.0f;
    bool m_isRequested = false;
    bool m_isSetTriggerToMenu = false;
};

} // namespace game
