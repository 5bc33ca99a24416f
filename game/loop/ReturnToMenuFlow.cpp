/*
 * Leads from a return request to the menu callback through an optional interstitial. The owner
 * calls Reset, then Begin, and ShowInterstitial only if Begin returned true; every path ends in
 * Finish.
 */
#include "game/loop/ReturnToMenuFlow.h"

#include "engine/audio/AudioMixer.h"
#include "framework/ads/IAds.h"

namespace game {

void ReturnToMenuFlow::Reset() {
    m_wait.Stop();
    m_isRequested = false;
    m_isSetTriggerToMenu = false;
    m_toMenu = nullptr;
}

bool ReturnToMenuFlow::Begin(engine::AudioMixer* mixer) {
    if (m_isRequested) {
        return false;
    }
    m_isRequested = true;
    m_mixer = mixer;
    if (m_mixer != nullptr) {
        // Read before muting. A repeated Begin returns earlier, so the muted 0 is never saved as
        // the volume to restore.
        m_previousAudioVolume = m_mixer->ListenerVolume();
        m_mixer->SetListenerVolume(0.0f);
    }
    return true;
}

void ReturnToMenuFlow::ShowInterstitial(const std::shared_ptr<framework::IAds>& ads,
                                        const std::string& placement, std::function<void()> toMenu) {
    m_toMenu = std::move(toMenu);
    // The wait starts before the ad is requested, so an ad that ends at once is still noticed.
    // Finish may then run twice, and its flag lets only the first through.
    m_wait.Start(ads, [this] { Finish(); });
    if (placement.empty() || ads == nullptr || !ads->ShowInterstitial(placement)) {
        Finish();
    }
}

void ReturnToMenuFlow::Finish() {
    m_wait.Stop();
    if (m_isSetTriggerToMenu) {
        return;
    }
    m_isSetTriggerToMenu = true;
    if (m_mixer != nullptr) {
        m_mixer->SetListenerVolume(m_previousAudioVolume);
    }
    if (m_toMenu) {
        m_toMenu();
    }
}

} // namespace game
