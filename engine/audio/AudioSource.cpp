#include "engine/audio/AudioSource.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer) : m_mixer(std::move(mixer)) {
    if (!m_mixer) {
        Log::Error("AudioSource: made without a mixer; it plays nothing");
    }
}

AudioSource::~AudioSource() {
    if (!m_mixer) {
        return;
    }
    m_mixer->Stop(m_voice);
    for (const OneShot& shot : m_oneShots) {
        m_mixer->Stop(shot.voice);
    }
}

AudioMixer::VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    return AudioMixer::VoiceSettings{m_volume * volumeScale, m_pitch, loop, m_mute};
}

void AudioSource::ForgetFinishedOneShots() {
    std::erase_if(m_oneShots, [this](const OneShot& shot) { return !m_mixer->IsPlaying(shot.voice); });
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_mixer) {
        return;
    }
    m_mixer->SetVolume(m_voice, m_volume);
    for (const OneShot& shot : m_oneShots) {
        m_mixer->SetVolume(shot.voice, m_volume * shot.volumeScale);
    }
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    if (m_mixer) {
        m_mixer->SetPitch(m_voice, pitch);
    }
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_mixer) {
        m_mixer->SetLoop(m_voice, loop);
    }
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    if (!m_mixer) {
        return;
    }
    m_mixer->SetMute(m_voice, mute);
    for (const OneShot& shot : m_oneShots) {
        m_mixer->SetMute(shot.voice, mute);
    }
}

void AudioSource::Play() {
    if (!m_mixer) {
        return;
    }
    m_mixer->Stop(m_voice);
    m_voice = m_clip ? m_mixer->Play(m_clip, Settings(1.0f, m_loop)) : 0;
}

void AudioSource::Stop() {
    if (m_mixer) {
        m_mixer->Stop(m_voice);
    }
    m_voice = 0;
}

bool AudioSource::IsPlaying() const {
    return m_mixer && m_voice != 0 && m_mixer->IsPlaying(m_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!m_mixer || !clip) {
        return;
    }
    ForgetFinishedOneShots();
    m_oneShots.push_back({m_mixer->Play(std::move(clip), Settings(volumeScale, false)), volumeScale});
}

} // namespace engine
