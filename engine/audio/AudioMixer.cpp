/*
 * Keeps a list of voices, each a clip with a position in clip frames, and moves them on either
 * while mixing them into a buffer (Mix) or by time alone (Advance). The public members take the
 * mutex, which is not recursive; the private helpers Record, Find and RemoveFinished expect it to
 * be held already. A voice that ends is dropped from the list, so a later call with its id finds
 * nothing and changes nothing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMaxRecordedCalls = 512;

} // namespace

void AudioMixer::Record(std::string kind, std::string clip, float value) {
    m_calls.push_back({std::move(kind), std::move(clip), value});
    // The 513th entry pushes out the oldest, which bounds the log in a long session.
    if (m_calls.size() > kMaxRecordedCalls) {
        m_calls.pop_front();
    }
}

// The pointer leads into the vector, so it holds only until voices are added or erased, and only
// under the lock.
AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    const auto it =
        std::find_if(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it != m_voices.end() ? &*it : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
    // Casting const away is fine here because the other overload only searches.
    return const_cast<AudioMixer*>(this)->Find(voice);
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    std::lock_guard lock(m_mutex);
    // Refusing empty clips keeps FrameCount() - 1 in Mix from wrapping around and the fmod divisor
    // above zero.
    if (!clip || clip->FrameCount() == 0) {
        return 0;
    }
    // The name is read before the clip is moved into the voice below.
    Record("play", clip->Name(), settings.volume);
    const VoiceId id = m_nextId++;
    m_voices.push_back({id, std::move(clip), settings});
    // Voices only play forwards: a negative pitch would walk off the clip's start.
    m_voices.back().settings.pitch = std::max(0.0f, settings.pitch);
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(m_mutex);
    // The lookup comes before the erase because the log needs the clip's name; an unknown id logs
    // nothing.
    if (const Voice* v = Find(voice)) {
        Record("stop", v->clip->Name(), 0.0f);
    }
    std::erase_if(m_voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(m_mutex);
    // One entry without a clip stands for all voices, and it is logged even when none were
    // playing.
    Record("stop", "", 0.0f);
    m_voices.clear();
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = Find(voice)) {
        v->settings.volume = volume;
        Record("volume", v->clip->Name(), volume);
    }
}

void AudioMixer::SetPitch(VoiceId voice, float pitch) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = Find(voice)) {
        v->settings.pitch = std::max(0.0f, pitch);
    }
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = Find(voice)) {
        v->settings.loop = loop;
    }
}

void AudioMixer::SetMute(VoiceId voice, bool mute) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = Find(voice)) {
        v->settings.mute = mute;
    }
}

void AudioMixer::PauseVoice(VoiceId voice, bool paused) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = Find(voice)) {
        v->paused = paused;
        Record("pause", v->clip->Name(), paused ? 1.0f : 0.0f);
    }
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(m_mutex);
    return Find(voice) != nullptr;
}

float AudioMixer::Time(VoiceId voice) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = Find(voice);
    // Position counts clip frames, so the clip's own rate turns it into seconds whatever the
    // pitch: frame 22050 of a 44100 Hz clip is 0.5.
    return v != nullptr ? static_cast<float>(v->position / v->clip->SampleRate()) : 0.0f;
}

void AudioMixer::SetListenerVolume(float volume) {
    std::lock_guard lock(m_mutex);
    m_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    Record("listener", "", m_listenerVolume);
}

float AudioMixer::ListenerVolume() const {
    std::lock_guard lock(m_mutex);
    return m_listenerVolume;
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(m_mutex);
    m_paused = paused;
    Record("pause", "", paused ? 1.0f : 0.0f);
}

bool AudioMixer::Paused() const {
    std::lock_guard lock(m_mutex);
    return m_paused;
}

void AudioMixer::Mix(float* out, int frames, int channels, int sampleRate) {
    // Clearing before the early return makes a paused mixer put out silence instead of whatever
    // the buffer held.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
    std::lock_guard lock(m_mutex);
    if (m_paused || sampleRate <= 0 || channels <= 0) {
        return;
    }
    for (Voice& voice : m_voices) {
        if (voice.paused) {
            continue;
        }
        const AudioClip& clip = *voice.clip;
        // Clip frames to move per output frame: a 22050 Hz clip on a 44100 Hz device steps 0.5 at
        // pitch 1 and 1.0 at pitch 2.
        const double step = voice.settings.pitch * clip.SampleRate() / sampleRate;
        const double length = static_cast<double>(clip.FrameCount());
        // A muted voice still runs through the loop at zero gain, so its position moves on and it
        // can finish while muted.
        const float gain = voice.settings.mute ? 0.0f : voice.settings.volume * m_listenerVolume;
        const int clipChannels = clip.Channels();
        for (int f = 0; f < frames && voice.position < length; ++f) {
            // Linear interpolation between neighbouring clip frames.
            const std::size_t i0 = static_cast<std::size_t>(voice.position);
            // The last frame is blended with itself, which keeps the read inside the clip.
            const std::size_t i1 = std::min(i0 + 1, clip.FrameCount() - 1);
            const float t = static_cast<float>(voice.position - static_cast<double>(i0));
            for (int c = 0; c < channels; ++c) {
                // Output channels beyond the clip's repeat its last one, so a mono clip reaches
                // both sides of a stereo output.
                const std::size_t source = static_cast<std::size_t>(std::min(c, clipChannels - 1));
                const float a = clip.Samples()[i0 * static_cast<std::size_t>(clipChannels) + source];
                const float b = clip.Samples()[i1 * static_cast<std::size_t>(clipChannels) + source];
                out[f * channels + c] += gain * (a + (b - a) * t);
            }
            voice.position += step;
            if (voice.position >= length && voice.settings.loop) {
                // The overshoot is kept so loops stay in time: with a length of 100, position
                // 100.5 becomes 0.5.
                voice.position = std::fmod(voice.position, length);
            }
        }
    }
    // Removal waits until the loop is done, since erasing inside it would invalidate the
    // iteration.
    RemoveFinished();
}

void AudioMixer::Advance(float seconds) {
    std::lock_guard lock(m_mutex);
    if (m_paused || seconds <= 0.0f) {
        return;
    }
    for (Voice& voice : m_voices) {
        if (voice.paused) {
            continue;
        }
        const double length = static_cast<double>(voice.clip->FrameCount());
        // Half a second at pitch 2 moves a 44100 Hz clip on by 44100 frames.
        voice.position += static_cast<double>(seconds) * voice.settings.pitch * voice.clip->SampleRate();
        if (voice.position >= length && voice.settings.loop) {
            // A long frame can pass a short clip's end several times, which fmod handles in one
            // go: position 350 in a length of 100 becomes 50.
            voice.position = std::fmod(voice.position, length);
        }
    }
    RemoveFinished();
}

// Looping voices were wrapped below their length beforehand, so they survive this, as does a voice
// held in place by pitch 0.
void AudioMixer::RemoveFinished() {
    std::erase_if(m_voices,
                  [](const Voice& v) { return v.position >= static_cast<double>(v.clip->FrameCount()); });
}

std::vector<AudioCall> AudioMixer::Calls() const {
    std::lock_guard lock(m_mutex);
    return {m_calls.begin(), m_calls.end()};
}

std::size_t AudioMixer::PlayingCount() const {
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

} // namespace engine
