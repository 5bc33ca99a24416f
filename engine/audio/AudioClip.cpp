/*
 * Produces clips of float samples, either decoded from WAV data or synthesised as a tone. The file
 * path reads all bytes and hands them to the byte parser, which scans the chunks, checks the
 * format and only then converts samples. Failed parsing gives null and a reason in error. Channels
 * stay interleaved as the file stores them.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

// Assembles little-endian bytes: 44 AC 00 00 in hexadecimal gives 44100. The caller must ensure
// four bytes exist from at onwards.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Float input passes through unscaled and unclamped; integers are scaled to -1 up to just below 1.
float DecodeSample(const std::uint8_t* p, int format, int bits) {
    if (format == 3 && bits == 32) {
        float value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    switch (bits) {
    case 8:
        // 8-bit WAV samples are unsigned around 128: 0 gives -1, 128 gives 0, 255 gives about
        // 0.992.
        return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
        // The int16 cast restores the sign: bytes 00 80 form 0x8000, which becomes -32768 and then
        // -1.
        return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
    case 32: {
        std::int32_t value;
        std::memcpy(&value, p, sizeof value);
        return static_cast<float>(static_cast<double>(value) / 2147483648.0);
    }
    default:
        return 0.0f;
    }
}

} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : m_name(std::move(name)), m_sampleRate(sampleRate), m_channels(channels), m_samples(std::move(samples)) {
}

float AudioClip::Length() const {
    return m_sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(m_sampleRate) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::string name, const std::vector<std::uint8_t>& bytes,
                                                   std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    int format = 0, channels = 0, sampleRate = 0, bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // Needs a full 8-byte chunk header, so fewer trailing bytes are ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the size, so the subtraction cannot wrap, whereas
        // adding an untrusted size to body could on a 32-bit build.
        if (size > bytes.size() - body) {
            error = "chunk runs past the end of the file";
            return nullptr;
        }
        // The fields read end at body + 15, hence the minimum of 16. A shorter chunk is skipped
        // and leaves the zeros that the format check refuses.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            bits = ReadU16(bytes, body + 14);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // Points into bytes without copying; with several data chunks the last one counts.
            data = &bytes[body];
            dataSize = size;
        }
        // Chunks are padded to even length: a 5-byte body starting at 20 puts the next header at
        // 26.
        at = body + size + (size & 1u);
    }
    const bool supported =
        (format == 1 && (bits == 8 || bits == 16 || bits == 32)) || (format == 3 && bits == 32);
    if (!supported || channels < 1 || sampleRate < 1) {
        error = "unsupported format (PCM 8/16/32-bit or float 32-bit expected)";
        return nullptr;
    }
    if (data == nullptr) {
        error = "no data chunk";
        return nullptr;
    }
    // At least 1 after the format check, so the division is defined. An incomplete last sample is
    // dropped: 7 bytes of 16-bit data give 3 samples.
    const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
    std::vector<float> samples(dataSize / bytesPerSample);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = DecodeSample(data + i * bytesPerSample, format, bits);
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    auto clip = FromWavBytes(path, bytes, error);
    if (!clip) {
        error = path + ": " + error;
    }
    return clip;
}

// Makes a mono tone that glides linearly from frequency to endFrequency; an end of zero or less
// holds the pitch. Negative seconds give an empty clip.
std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, float volume,
                                           float endFrequency, int sampleRate) {
    const std::size_t frames =
        static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
    std::vector<float> samples(frames);
    const float to = endFrequency > 0.0f ? endFrequency : frequency;
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
        const float pitch = frequency + (to - frequency) * t;
        // Summing the phase per sample keeps the wave continuous while the pitch changes.
        phase += 2.0 * std::numbers::pi * pitch / sampleRate;
        // Ramps up over 5 ms: at 44100 Hz that is 220.5 frames, so frame 110 is at about half
        // volume.
        const float attack =
            std::min(1.0f, static_cast<float>(i) / (0.005f * static_cast<float>(sampleRate)));
        // The squared fade reaches zero at the last frame and the ramp starts at zero, so neither
        // end clicks.
        const float envelope = attack * (1.0f - t) * (1.0f - t);
        samples[i] = volume * envelope * static_cast<float>(std::sin(phase));
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

} // namespace engine
