#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// A place sounds play from: one clip at a time (Play, Stop, Pause, looping) and one-shot sounds that
/// overlap it. Volume, pitch and mute apply to every sound of the source, loop to the clip.
/// As a component it plays on the engine's AudioSystem, starts its clip when enabled with playOnAwake
/// and stops every sound when disabled. Made with a mixer it is a source of its own, owned by whoever
/// made it (a service's member) and never attached to an object. Its sounds stop when it is destroyed.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    /// A detached source on the given mixer.
    explicit AudioSource(std::shared_ptr<AudioMixer> mixer);
    ~AudioSource() override;

    /// The object's name, or "AudioSource" for a detached source.
    const std::string& Name() const override;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    /// Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    /// Clamped to 0..1; applies to every sound of the source at once.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    /// Playback speed of every sound; below 0 is refused (logged) and taken as 0.
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }

    /// Plays the clip from its start, replacing what the source played; resumes a paused source.
    /// Without a clip it plays nothing (logged).
    void Play();
    /// Stops the clip (one-shots play on).
    void Stop();
    /// Holds every sound of the source where it is; UnPause or Play goes on.
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever plays, at the source's volume times volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    /// True while the clip plays (not while paused; one-shots do not count).
    bool IsPlaying() const;
    /// Seconds into the clip, 0 when it does not play.
    float Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    /// The mixer: the given one, or the engine's (null, logged, without a running engine).
    AudioMixer* Mixer();
    AudioMixer::VoiceSettings Settings(float volumeScale, bool loop) const;
    void ForgetFinishedOneShots();
    /// Calls apply(voice, volumeScale) for the clip's voice and each live one-shot.
    template <typename Apply>
    void ForEachVoice(Apply&& apply);
    /// Stops the clip and every one-shot.
    void StopEverything();

    std::shared_ptr<AudioMixer> m_mixer;
    bool m_detached = false;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_paused = false;
    VoiceId m_voice = 0;
    std::vector<OneShot> m_oneShots;
};

} // namespace engine
