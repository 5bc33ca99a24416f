#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Identifies one playing sound; 0 is never issued.
using VoiceId = std::uint64_t;

/// A call made on the mixer, as tests read it.
struct AudioCall {
    std::string
        kind; ///< "play", "stop", "volume", "pause" (a voice's, or the listener's without a clip), "listener"
    std::string clip;
    float value = 0.0f;
};

/// Mixes the playing sounds into the device's buffer. The game calls it on the main
/// thread; the device pulls Mix on its own thread, so every member locks.
class AudioMixer {
public:
    struct VoiceSettings {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool mute = false;
    };

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void StopAll();
    void SetVolume(VoiceId voice, float volume);
    /// Below 0 counts as 0 (as in Play): voices only play forwards.
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    void SetMute(VoiceId voice, bool mute);
    /// Holds a voice where it is (it still counts as playing) until resumed.
    void PauseVoice(VoiceId voice, bool paused);
    bool IsPlaying(VoiceId voice) const;
    /// Seconds into the clip of a playing voice.
    float Time(VoiceId voice) const;

    /// The listener: a global volume and a pause that freezes every voice.
    void SetListenerVolume(float volume);
    float ListenerVolume() const;
    void SetPaused(bool paused);
    bool Paused() const;

    /// Adds the voices into an interleaved buffer (cleared first) at the device's format.
    void Mix(float* out, int frames, int channels, int sampleRate);

    /// Moves every voice on by real seconds without producing sound (for running without a device).
    void Advance(float seconds);

    /// The most recent calls, oldest first (kept to a few hundred).
    std::vector<AudioCall> Calls() const;
    std::size_t PlayingCount() const;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0; ///< in clip frames
        bool paused = false;
    };

    void RemoveFinished();
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void Record(std::string kind, std::string clip, float value);

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::deque<AudioCall> m_calls;
    VoiceId m_nextId = 1;
    float m_listenerVolume = 1.0f;
    bool m_paused = false;
};

} // namespace engine
