/*
 * Turns one source's settings into calls on a mixer, tracking the clip's voice in m_voice and the
 * overlapping sounds in m_oneShots. Settings hands the stored values to new sounds, while
 * ForEachVoice pushes later changes to those already playing. A component fetches the engine's
 * mixer the first time it has something to play; before that, setters only store their values.
 * Pausing covers the whole source, so starting any sound resumes the held ones too.
 */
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

// Values go in through the setters, so they get the same clamping and reach playing sounds as
// calls from code do.
const auto audioSourceFields =
    FieldRegistration<AudioSource>()
        .Property<float>("volume", [](AudioSource& source, const float& v) { source.SetVolume(v); })
        .Property<float>("pitch", [](AudioSource& source, const float& v) { source.SetPitch(v); })
        .Property<bool>("loop", [](AudioSource& source, const bool& v) { source.SetLoop(v); })
        .Property<bool>("mute", [](AudioSource& source, const bool& v) { source.SetMute(v); })
        .Property<bool>("playOnAwake", [](AudioSource& source, const bool& v) { source.SetPlayOnAwake(v); });

} // namespace

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer) : m_mixer(std::move(mixer)), m_detached(true) {
    if (!m_mixer) {
        Log::Error("AudioSource: made without a mixer; it plays nothing");
    }
}

AudioSource::~AudioSource() {
    // Voices live in the mixer and would play on without their source, a looping one without end.
    StopEverything();
}

const std::string& AudioSource::Name() const {
    static const std::string detachedName = "AudioSource";
    return m_detached ? detachedName : Component::Name();
}

AudioMixer* AudioSource::Mixer() {
    // The engine's mixer is fetched once and then kept. A detached source made without a mixer
    // does not fall back to the engine's and gets null.
    if (!m_mixer && !m_detached) {
        Engine* engine = Engine::Current();
        if (engine == nullptr) {
            Log::Error("AudioSource on '" + Name() +
                       "': no engine is running, so there is nothing to play on");
            return nullptr;
        }
        m_mixer = engine->System<AudioSystem>().SharedMixer();
    }
    return m_mixer.get();
}

AudioMixer::VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    return {m_volume * volumeScale, m_pitch, loop, m_mute};
}

void AudioSource::ForgetFinishedOneShots() {
    if (m_mixer) {
        // The mixer drops finished voices without telling the source, so their entries are cleared
        // out here to keep the list from growing.
        std::erase_if(m_oneShots, [this](const OneShot& shot) { return !m_mixer->IsPlaying(shot.voice); });
    }
}

template <typename Apply>
void AudioSource::ForEachVoice(Apply&& apply) {
    if (!m_mixer) {
        return;
    }
    ForgetFinishedOneShots();
    // The clip's voice may have ended already; the mixer ignores ids it no longer knows. The
    // callback must not change m_oneShots, which is being walked below.
    if (m_voice != 0) {
        apply(m_voice, 1.0f);
    }
    for (const OneShot& shot : m_oneShots) {
        apply(shot.voice, shot.volumeScale);
    }
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // Each one-shot keeps its own scale: at volume 0.5, one started with scale 0.4 plays at 0.2.
    ForEachVoice([this](VoiceId voice, float scale) { m_mixer->SetVolume(voice, m_volume * scale); });
}

void AudioSource::SetPitch(float pitch) {
    if (pitch < 0.0f) {
        // The mixer only plays forwards.
        Log::Warning("AudioSource::SetPitch on '" + Name() + "': pitch " + std::to_string(pitch) +
                     " is below 0, using 0");
        pitch = 0.0f;
    }
    m_pitch = pitch;
    ForEachVoice([this](VoiceId voice, float) { m_mixer->SetPitch(voice, m_pitch); });
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    // One-shots are left out because they are started with looping off and must end by themselves.
    if (m_voice != 0 && m_mixer) {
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
    // This has to clear the flag before the new voice starts, or IsPlaying would report false for
    // a sound that is heard.
    UnPause();
    if (m_voice != 0) {
        mixer->Stop(m_voice);
    }
    // An empty clip yields 0, which leaves the source with no clip voice.
    m_voice = mixer->Play(m_clip, Settings(1.0f, m_loop));
}

void AudioSource::Stop() {
    if (m_voice != 0 && m_mixer) {
        m_mixer->Stop(m_voice);
    }
    m_voice = 0;
}

void AudioSource::StopEverything() {
    // Voices must be stopped before the ids are cleared, since the ids are the only way to reach
    // them.
    ForEachVoice([this](VoiceId voice, float) { m_mixer->Stop(voice); });
    m_voice = 0;
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause() {
    // The flag keeps a repeated Pause from sending the mixer the same calls again.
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
    // This resumes a paused clip as well, not just the one-shots.
    UnPause();
    ForgetFinishedOneShots();
    const VoiceId voice = mixer->Play(std::move(clip), Settings(volumeScale, false));
    // An id of 0 means the mixer refused an empty clip, so there is nothing to track.
    if (voice != 0) {
        m_oneShots.push_back({voice, volumeScale});
    }
}

bool AudioSource::IsPlaying() const {
    // m_voice keeps its id after the clip runs out, so a nonzero value alone proves nothing and
    // the mixer is asked.
    return !m_paused && m_voice != 0 && m_mixer && m_mixer->IsPlaying(m_voice);
}

float AudioSource::Time() const {
    return m_voice != 0 && m_mixer ? m_mixer->Time(m_voice) : 0.0f;
}

void AudioSource::OnEnable() {
    // Checking the clip first avoids Play's warning for sources enabled without one.
    if (m_playOnAwake && m_clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    StopEverything();
}

} // namespace engine
