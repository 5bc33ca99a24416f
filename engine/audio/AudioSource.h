#pragma once

#include "engine/audio/AudioMixer.h"

#include <memory>
#include <vector>

namespace engine {

/// A place sounds play from, on a mixer: one clip at a time with its volume, pitch, loop and mute, and
/// one-shot sounds that overlap it. Its voices stop when it is destroyed.
class AudioSource {
public:
    explicit AudioSource(std::shared_ptr<AudioMixer> mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    /// Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    /// Clamped to 0..1; applies to every sound of the source at once.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);

    /// Plays the clip from its start, replacing what the source played; nothing without a clip.
    void Play();
    /// Stops the clip (one-shots play on).
    void Stop();
    /// True while the clip plays.
    bool IsPlaying() const;
    /// Plays a clip once over whatever plays, at the source's volume times the scale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    AudioMixer::VoiceSettings Settings(float volumeScale, bool loop) const;
    void ForgetFinishedOneShots();

    std::shared_ptr<AudioMixer> m_mixer;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    VoiceId m_voice = 0;
    std::vector<OneShot> m_oneShots;
};

} // namespace engine
