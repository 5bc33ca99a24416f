#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSystem::OpenDevice(bool wantSound) {
    // The old device stops pulling from the mixer before the new one starts.
    m_device.reset();
    m_device = OpenAudioDevice(*m_mixer, wantSound);
}

} // namespace engine
