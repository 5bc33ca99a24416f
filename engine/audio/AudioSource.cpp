#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

const auto audioSourceType =
    TypeRegistration<AudioSource>("AudioSource").FullName("Engine.AudioSource").Base<Behaviour>();

} // namespace

const bool AudioSource::s_fieldsRegistered = (FieldRegistration<AudioSource>()
                                                  .Field("m_volume", &AudioSource::m_volume)
                                                  .Field("m_pitch", &AudioSource::m_pitch)
                                                  .Field("m_loop", &AudioSource::m_loop)
                                                  .Field("m_mute", &AudioSource::m_mute)
                                                  .Field("m_playOnAwake", &AudioSource::m_playOnAwake),
                                              true);

AudioMixer* AudioSource::Mixer() {
    if (m_mixer == nullptr) {
        Engine* engine = Engine::Current();
        if (engine == nullptr) {
            Log::Error("AudioSource on '" + Name() +
                       "': no engine is running, so there is nothing to play on");
            return nullptr;
        }
        m_mixer = &engine->System<AudioSystem>().Mixer();
    }
    return m_mixer;
}

AudioMixer::VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    // Scene files fill the volume directly, so it is kept in range here too.
    return {std::clamp(m_volume, 0.0f, 1.0f) * volumeScale, m_pitch, loop, m_mute};
}

void AudioSource::ForgetFinished() {
    if (m_mixer != nullptr) {
        std::erase_if(m_oneShots, [this](const OneShot& shot) { return !m_mixer->IsPlaying(shot.voice); });
    }
}

template <typename Apply>
void AudioSource::ForEachVoice(Apply&& apply) {
    if (m_mixer == nullptr) {
        return;
    }
    ForgetFinished();
    if (m_voice != 0) {
        apply(m_voice, 1.0f);
    }
    for (const OneShot& shot : m_oneShots) {
        apply(shot.voice, shot.volumeScale);
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) {
        return;
    }
    if (m_voice != 0 && m_mixer != nullptr) {
        m_mixer->Stop(m_voice);
    }
    m_voice = 0;
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ForEachVoice([this](VoiceId voice, float scale) { m_mixer->SetVolume(voice, m_volume * scale); });
}

void AudioSource::SetPitch(float pitch) {
    if (pitch < 0.0f) {
        // The mixer only plays forwards; a negative pitch would run a voice off its clip's start.
        Log::Warning("AudioSource::SetPitch on '" + Name() + "': pitch " + std::to_string(pitch) +
                     " is below 0, using 0");
        pitch = 0.0f;
    }
    m_pitch = pitch;
    ForEachVoice([this](VoiceId voice, float) { m_mixer->SetPitch(voice, m_pitch); });
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_voice != 0 && m_mixer != nullptr) {
        m_mixer->SetLoop(m_voice, loop);
    }
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    ForEachVoice([this](VoiceId voice, float) { m_mixer->SetMute(voice, m_mute); });
}

void AudioSource::Play() {
    if (!m_clip) {
        Log::Warning("AudioSource::Play on '" + Name() + "': no clip is set");
        return;
    }
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        return;
    }
    UnPause();
    if (m_voice != 0) {
        mixer->Stop(m_voice);
    }
    m_voice = mixer->Play(m_clip, Settings(1.0f, m_loop));
}

void AudioSource::Stop() {
    ForEachVoice([this](VoiceId voice, float) { m_mixer->Stop(voice); });
    m_voice = 0;
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause() {
    if (!m_paused) {
        ForEachVoice([this](VoiceId voice, float) { m_mixer->PauseVoice(voice, true); });
        m_paused = true;
    }
}

void AudioSource::UnPause() {
    if (m_paused) {
        ForEachVoice([this](VoiceId voice, float) { m_mixer->PauseVoice(voice, false); });
        m_paused = false;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Error("AudioSource::PlayOneShot on '" + Name() + "': the clip is missing");
        return;
    }
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        return;
    }
    UnPause();
    ForgetFinished();
    const VoiceId voice = mixer->Play(std::move(clip), Settings(volumeScale, false));
    if (voice != 0) {
        m_oneShots.push_back({voice, volumeScale});
    }
}

bool AudioSource::IsPlaying() const {
    if (m_paused || m_mixer == nullptr) {
        return false;
    }
    return (m_voice != 0 && m_mixer->IsPlaying(m_voice)) ||
           std::any_of(m_oneShots.begin(), m_oneShots.end(),
                       [this](const OneShot& shot) { return m_mixer->IsPlaying(shot.voice); });
}

float AudioSource::Time() const {
    return m_voice != 0 && m_mixer != nullptr ? m_mixer->Time(m_voice) : 0.0f;
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
