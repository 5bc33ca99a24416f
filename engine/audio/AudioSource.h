#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Plays clips on the engine's AudioSystem: one main clip (Play, Stop, Pause, looping) and any number
/// of overlapping one-shots. Volume, pitch and mute apply to every sound of the source, loop to the
/// main clip. Disabling the source stops it; with playOnAwake it starts its clip when enabled.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    /// Changing the clip stops the main one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return m_volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    /// Playback speed; below 0 is refused (logged) and taken as 0.
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }

    /// Starts the clip from its beginning (restarting it when it plays); resumes a paused source.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds every sound of the source where it is; UnPause or Play goes on.
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever plays, at the source's volume times volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    /// The clip or a one-shot is sounding (false while paused).
    bool IsPlaying() const;
    /// Seconds into the main clip, 0 when it does not play.
    float Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    /// The engine's mixer (null, logged, without a running engine).
    AudioMixer* Mixer();
    AudioMixer::VoiceSettings Settings(float volumeScale, bool loop) const;
    /// Drops one-shots that have finished.
    void ForgetFinished();
    template <typename Apply>
    void ForEachVoice(Apply&& apply);

    static const bool s_fieldsRegistered;

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_paused = false;
    VoiceId m_voice = 0;
    std::vector<OneShot> m_oneShots;
    AudioMixer* m_mixer = nullptr;
};

} // namespace engine
