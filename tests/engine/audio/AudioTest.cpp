/*
 * Tests clip decoding and voice mixing without an engine. WAV files are assembled in memory, and
 * the mixer is moved on by hand through Mix, Advance or a device's Update, after which the output
 * buffer and the voices' positions are checked.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

// Builds a 16-bit PCM WAV file: 44 bytes of header, then the samples, low byte first. Samples are
// interleaved, so four of them in two channels make two frames.
std::vector<std::uint8_t> Wav16(const std::vector<std::int16_t>& samples, int channels, int rate) {
    std::vector<std::uint8_t> b;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // This size leaves out the 8 bytes up to and including itself: four samples are 8 data bytes,
    // so 44 is written for a file of 52.
    u32(36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, followed by bytes per frame: two channels at 8000 Hz give 32000 and 4.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(data);
    for (std::int16_t s : samples)
        u16(static_cast<std::uint16_t>(s));
    return b;
}

TEST(AudioClipTest, ReadsPcmWavAndRejectsBrokenFiles) {
    std::string error;
    auto clip = engine::AudioClip::FromWavBytes("beep", Wav16({0, 16384, -32768, 32767}, 2, 8000), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FrameCount(), 2u);
    // Samples are divided by 32768, so 16384 becomes 0.5 and -32768 becomes exactly -1.
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -1.0f);

    auto truncated = Wav16({1, 2, 3, 4}, 1, 8000);
    // Half of the 8 data bytes go, but the header still promises 8, so the data chunk reaches past
    // the end.
    truncated.resize(truncated.size() - 4);
    EXPECT_EQ(engine::AudioClip::FromWavBytes("t", truncated, error), nullptr);
    EXPECT_EQ(error, "chunk runs past the end of the file");
    EXPECT_EQ(engine::AudioClip::FromWavBytes("x", {'n', 'o', 'p', 'e'}, error), nullptr);
    EXPECT_EQ(engine::AudioClip::FromWavFile("/nonexistent/a.wav", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/a.wav"), std::string::npos);
}

TEST(AudioMixerTest, MixesWithVolumesAndListenerAndEndsOneShots) {
    engine::AudioMixer mixer;
    // Ten mono frames of constant 0.5 make the sums easy to predict, and mixing at the clip's own
    // rate of 100 uses one clip frame per output frame.
    auto clip = std::make_shared<engine::AudioClip>("dc", 100, 1, std::vector<float>(10, 0.5f));
    const engine::VoiceId a = mixer.Play(clip, {.volume = 1.0f});
    mixer.Play(clip, {.volume = 0.5f, .loop = true});
    mixer.SetListenerVolume(0.5f);
    std::vector<float> out(8 * 2);
    mixer.Mix(out.data(), 8, 2, 100);
    EXPECT_FLOAT_EQ(out[0], (0.5f + 0.25f) * 0.5f);
    EXPECT_FLOAT_EQ(out[1], out[0]) << "mono clips go to every channel";
    // The first block used 8 of the 10 frames, so the one-shot runs out inside this one while the
    // loop wraps round.
    mixer.Mix(out.data(), 8, 2, 100);
    EXPECT_FALSE(mixer.IsPlaying(a)) << "a one-shot ends with its clip";
    EXPECT_EQ(mixer.PlayingCount(), 1u) << "a looping voice goes on";
    mixer.SetPaused(true);
    mixer.Mix(out.data(), 8, 2, 100);
    // The buffer still held the previous mix, so a zero shows that a paused mixer writes silence
    // instead of leaving the output untouched.
    EXPECT_EQ(out[0], 0.0f);
    const auto calls = mixer.Calls();
    EXPECT_EQ(calls.front().kind, "play");
    EXPECT_EQ(calls.front().clip, "dc");
}

TEST(AudioMixerTest, NullDeviceAdvancesVoicesWithRealTime) {
    engine::AudioMixer mixer;
    auto device = engine::OpenAudioDevice(mixer, false);
    EXPECT_STREQ(device->Name(), "null");
    const engine::VoiceId voice = mixer.Play(engine::AudioClip::Tone("tone", 440.0f, 0.5f), {});
    engine::Time time;
    // Two updates of 0.3 s make 0.6 s: the first stays within the 0.5 s tone, the second passes
    // its end.
    time.BeginFrame(0.3f);
    device->Update(time);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(mixer.Time(voice), 0.3f, 1e-3f);
    time.BeginFrame(0.3f);
    device->Update(time);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(AudioMixerTest, NegativePitchHoldsTheVoiceInsteadOfReadingBeforeTheClip) {
    engine::AudioMixer mixer;
    // The second value is the pitch. Both ways of moving a voice, Advance and Mix, must leave it
    // at time 0 and still playing.
    const engine::VoiceId voice = mixer.Play(engine::AudioClip::Tone("beep", 440.0f, 0.1f), {1.0f, -1.0f});
    mixer.Advance(0.05f);
    std::vector<float> out(64 * 2);
    mixer.Mix(out.data(), 64, 2, 44100);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(mixer.Time(voice), 0.0f);
    mixer.SetPitch(voice, -3.0f);
    mixer.Advance(0.05f);
    EXPECT_FLOAT_EQ(mixer.Time(voice), 0.0f);
}

} // namespace
