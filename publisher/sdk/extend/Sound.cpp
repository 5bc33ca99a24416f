/*
 * Counts nested mutes over one remembered paused state; without a mixer, reads give false and
 * writes do nothing.
 */
#include "publisher/sdk/extend/Sound.h"

#include "engine/audio/AudioMixer.h"
#include "publisher/sdk/extend/Log.h"

namespace zx::extend {

bool Sound::Paused() const {
    return m_mixer != nullptr && m_mixer->Paused();
}

void Sound::SetPaused(bool paused) {
    if (m_mixer != nullptr) {
        m_mixer->SetPaused(paused);
    }
}

void Sound::SoundMute() {
    Log::Debug("Sound 保存打开广告前，音效状态");
    // The state must be read before the pause below, or the pause itself would be remembered.
    if (m_muteDepth++ == 0) {
        audioListennerPause = Paused();
    }
    SetPaused(true);
}

void Sound::SoundOpen() {
    Log::Debug("Sound 恢复打开广告前，音效状态");
    // After two mutes the first call stops here at depth 1 and the second restores; at depth 0 the
    // remembered state is simply applied again.
    if (m_muteDepth > 0 && --m_muteDepth > 0) {
        return;
    }
    SetPaused(audioListennerPause);
}

void Sound::RestoreStatus() {
    Log::Debug("Sound 恢复打开广告前，音效状态");
    if (m_muteDepth == 0) {
        SetPaused(audioListennerPause);
    }
}

void Sound::SoundStatus() {
    Log::Debug("Sound 保存当前，音效状态");
    if (m_muteDepth == 0) {
        audioListennerPause = Paused();
    }
}

} // namespace zx::extend
