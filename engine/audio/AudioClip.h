#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Decoded sound: interleaved float samples in [-1, 1].
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    const std::vector<float>& Samples() const { return m_samples; }
    std::size_t FrameCount() const {
        return m_channels > 0 ? m_samples.size() / static_cast<std::size_t>(m_channels) : 0;
    }
    /// Seconds of sound.
    float Length() const;

    /// Reads a PCM WAV file (8, 16 or 32-bit integer, or 32-bit float). On failure returns null and
    /// sets the error to what is wrong with the file.
    static std::shared_ptr<AudioClip> FromWavBytes(std::string name, const std::vector<std::uint8_t>& bytes,
                                                   std::string& error);
    static std::shared_ptr<AudioClip> FromWavFile(const std::string& path, std::string& error);

    /// A generated sound for demo content: a sine tone of the given pitch that fades out,
    /// optionally sliding to a second pitch.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds,
                                           float volume = 0.5f, float endFrequency = 0.0f,
                                           int sampleRate = 44100);

private:
    std::string m_name;
    int m_sampleRate;
    int m_channels;
    std::vector<float> m_samples;
};

} // namespace engine
