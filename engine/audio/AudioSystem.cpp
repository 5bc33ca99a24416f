/*
 * Swaps the output device under a mixer that stays the same, so playing voices keep their
 * positions, and keeps the enabled listeners in order.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void AudioSystem::OpenDevice(bool wantSound) {
    // The old device stops pulling from the mixer before the new one starts.
    m_device.reset();
    m_device = OpenAudioDevice(*m_mixer, wantSound);
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Adding the same listener twice must not warn about a second one.
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) != m_listeners.end()) {
        return;
    }
    if (!m_listeners.empty()) {
        Log::Warning("AudioSystem: two audio listeners are enabled, on '" +
                     m_listeners.front()->GetGameObject().Name() + "' and '" +
                     listener.GetGameObject().Name() + "'; the first one is heard");
    }
    m_listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(const AudioListener& listener) {
    // Erasing keeps the order, so when the front listener leaves, the next one enabled takes over.
    std::erase(m_listeners, &listener);
}

} // namespace engine
