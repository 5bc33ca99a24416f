/*
 * Exercises audio sources against a live engine whose default device is the silent one, so no
 * sound hardware is involved. The fixture owns the engine and two generated tones; a test makes a
 * source with AddSource, drives it, and moves time on with Run. Results are read from the source
 * itself or from the mixer, which counts playing voices and records the calls it received. One
 * test leaves the engine out and gives a source a mixer of its own.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldReadContext.h"
#include "engine/scene/FieldRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { Log::SetConsoleEnabled(false); }

    /// A source added on an inactive object, so play on awake waits for the test.
    AudioSource& AddSource(const std::string& name, bool playOnAwake = false) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(m_beep);
        // Activation comes last: a source with play on awake starts here, so its clip has to be
        // set by now.
        object->SetActive(true);
        return *source;
    }

    AudioMixer& Mixer() { return m_engine.System<AudioSystem>().Mixer(); }

    /// The recorded calls of one kind, as "clip=value".
    std::vector<std::string> Calls(const std::string& kind) {
        // Matches stay in the order the mixer recorded them, so tests compare sequence as well as
        // content.
        std::vector<std::string> found;
        for (const AudioCall& call : Mixer().Calls()) {
            if (call.kind == kind) {
                // std::to_string prints six decimals, so a volume of 0.5 reads "beep=0.500000";
                // expected strings are built by the same call, which also hides tiny float
                // differences.
                found.push_back(call.clip + "=" + std::to_string(call.value));
            }
        }
        return found;
    }

    Engine m_engine;
    /// 0.25 s at 60 frames a second is 15 frames.
    std::shared_ptr<AudioClip> m_beep = AudioClip::Tone("beep", 440.0f, 0.25f);
    std::shared_ptr<AudioClip> m_click = AudioClip::Tone("click", 880.0f, 0.1f);
};

TEST_F(AudioSourceTest, DevicesDefaultToTheSilentOne) {
    EXPECT_STREQ(m_engine.System<AudioSystem>().Device().Name(), "null");
}

TEST_F(AudioSourceTest, PlayRunsForTheClipLengthThenStops) {
    AudioSource& source = AddSource("Music");
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Calls("play"), std::vector<std::string>{"beep=" + std::to_string(0.5f)});
    // Six frames are 0.1 s. The ten after them bring the total to 16, one past the clip's 15, so
    // rounding in the summed time cannot leave the voice just short of its end.
    m_engine.Run(6);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3f);
    m_engine.Run(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipOutlivesItsLength) {
    AudioSource& source = AddSource("Engine hum");
    source.SetLoop(true);
    source.Play();
    // Forty frames are about 0.67 s, more than two passes through the 0.25 s clip.
    m_engine.Run(40);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mixer().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtScaledVolumeAndOutliveStop) {
    AudioSource& source = AddSource("Sounds");
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(m_click, 0.5f);
    source.PlayOneShot(m_click, 0.25f);
    EXPECT_EQ(Mixer().PlayingCount(), 3u);
    // A one-shot plays at the source volume times its own scale: 0.8 * 0.5 gives 0.4 and 0.8 *
    // 0.25 gives 0.2.
    EXPECT_EQ(Calls("play"),
              (std::vector<std::string>{"beep=" + std::to_string(0.8f), "click=" + std::to_string(0.4f),
                                        "click=" + std::to_string(0.2f)}));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mixer().PlayingCount(), 2u) << "Stop ends the clip only";
    // The click lasts 0.1 s, or 6 frames, so 8 frames take both one-shots past their end.
    m_engine.Run(8);
    EXPECT_EQ(Mixer().PlayingCount(), 0u) << "one-shots end with their clip";
}

TEST_F(AudioSourceTest, VolumeAndMuteReachSoundsAlreadyPlaying) {
    AudioSource& source = AddSource("Sounds");
    source.Play();
    source.PlayOneShot(m_click, 0.5f);
    // Each voice keeps its own scale when the source volume changes: the clip goes to 0.6, the
    // one-shot to 0.6 * 0.5 = 0.3.
    source.SetVolume(0.6f);
    EXPECT_EQ(Calls("volume"),
              (std::vector<std::string>{"beep=" + std::to_string(0.6f), "click=" + std::to_string(0.3f)}));
    // Volumes above 1 are clamped to 1, not refused.
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetMute(true);
    EXPECT_TRUE(source.Mute());
    EXPECT_TRUE(source.IsPlaying()) << "a muted clip still plays";
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItIs) {
    AudioSource& source = AddSource("Music");
    source.Play();
    m_engine.Run(3);
    source.Pause();
    const float held = source.Time();
    // Thirty frames would outlast the whole 15-frame clip, so an unchanged time shows that the
    // pause really holds the voice.
    m_engine.Run(30);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), held);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    m_engine.Run(3);
    EXPECT_GT(source.Time(), held);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStopsEverySound) {
    AudioSource& source = AddSource("Ambience", true);
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(m_click);
    // Unlike Stop, which spares one-shots, deactivating the object ends the clip and the one-shot
    // together.
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mixer().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, ListenerPauseFreezesEverySource) {
    AudioSource& source = AddSource("Music");
    AudioSystem& audio = m_engine.System<AudioSystem>();
    source.Play();
    audio.SetListenerPaused(true);
    // The wait is twice the clip's length; a source that ignored the listener's pause would have
    // finished by now.
    m_engine.Run(30);
    EXPECT_TRUE(audio.ListenerPaused());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    audio.SetListenerPaused(false);
    audio.SetListenerVolume(2.0f);
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 1.0f);
    m_engine.Run(3);
    EXPECT_GT(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayWithoutAClipSaysWhichSource) {
    LogCapture log;
    AudioSource& source = AddSource("Silent");
    // AddSource always assigns the beep, so it is taken away here. The two calls that follow must
    // between them log a warning and an error, each naming the object.
    source.SetClip(nullptr);
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Silent'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Silent'"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NegativePitchIsRefusedSoTheVoiceStillEnds) {
    LogCapture log;
    AudioSource& source = AddSource("Sounds");
    source.SetPitch(-2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "below 0"));
    source.SetPitch(2.0f);
    source.Play();
    // At pitch 2 the 15-frame clip takes 7.5 frames, so it ends during the eighth.
    m_engine.Run(8);
    EXPECT_FALSE(source.IsPlaying()) << "double speed ends a 0.25 s clip within 8 frames";
}

TEST_F(AudioSourceTest, DetachedSourcePlaysOnItsOwnMixerAndStopsWhenDestroyed) {
    auto mixer = std::make_shared<AudioMixer>();
    LogCapture log;
    {
        // This source lives on the stack without a game object, which is why the warning below
        // names it by its type. Leaving the scope destroys it and must end its voices, while the
        // shared mixer lives on to be counted.
        AudioSource source(mixer);
        source.SetClip(m_beep);
        source.Play();
        source.PlayOneShot(m_click);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(mixer->PlayingCount(), 2u);
        source.SetClip(nullptr);
        source.Play();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'AudioSource'"));
    }
    EXPECT_EQ(mixer->PlayingCount(), 0u);
    EXPECT_EQ(Mixer().PlayingCount(), 0u) << "nothing went to the engine's mixer";
}

TEST_F(AudioSourceTest, SettingsAreFilledFromSceneFields) {
    GameObject* object = GameObject::Create("Authored");
    // The object stays inactive while its fields are read, so nothing can start from half-filled
    // settings.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    FieldReadContext context("scene.json");
    ASSERT_TRUE(FieldRegistry::Instance().ReadObject(
        *TypeRegistry::Instance().Find<AudioSource>(), source,
        nlohmann::json::parse(R"({"volume": 0.3, "pitch": 1.5, "loop": true, "mute": true,
                                  "playOnAwake": false})"),
        context))
        << context.Error();
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->Mute());
    EXPECT_FALSE(source->PlayOnAwake());
}

} // namespace
