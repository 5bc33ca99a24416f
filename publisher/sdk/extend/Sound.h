#pragma once

namespace engine {
class AudioMixer;
}

namespace zx::extend {

/// Pauses the audio listener while ads play and puts back the state found before the first one.
/// Mutes nest: a second ad over a first neither re-remembers the paused state nor unpauses early.
class Sound {
public:
    void SetMixer(engine::AudioMixer* mixer) { m_mixer = mixer; }

    void SoundMute();
    void SoundOpen();
    /// Remembers the listener's state without changing it; ignored while an ad holds the sound.
    void SoundStatus();
    /// Puts back the state SoundStatus remembered, as an answer that took no hold does; nothing while
    /// an ad holds the sound.
    void RestoreStatus();
    bool IsMuted() const { return m_muteDepth > 0; }

private:
    bool Paused() const;
    void SetPaused(bool paused);

    engine::AudioMixer* m_mixer = nullptr;
    bool audioListennerPause = false;
    int m_muteDepth = 0;
};

} // namespace zx::extend
