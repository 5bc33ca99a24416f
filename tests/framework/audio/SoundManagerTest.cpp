/*
 * Drives a sound manager with simulated pointer input and checks which clip its effect source
 * holds, and what its play methods answer. Input is advanced at the start of each engine frame, so
 * a press or release takes effect on the next step. The clips are short generated tones, which
 * lets one end within a few frames and the next take over.
 */
#include "framework/audio/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/time/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using framework::SoundManager;

/// A sound manager with four generated clips, fed pointer input on frames of a tenth of a second.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // The step given to the input matches the clock's 0.1 s, so both agree on how long a frame
        // is.
        m_engine.SetInputHook([this] { m_input.BeginFrame(0.1f); });
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        for (const char* name : {"speedUp", "constantSpeed", "speedDown", "bgm"}) {
            // A tone of 0.25 s ends during its third frame.
            clips.push_back(engine::AudioClip::Tone(name, 440.0f, 0.25f));
        }
        m_sounds =
            engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>(m_mixer, &m_input, clips);
    }
    // Names the clip and whether it loops. It tells which clip is set, not whether it is still
    // sounding.
    std::string Effect() const {
        const auto& clip = m_sounds->EffectSource().Clip();
        return clip ? clip->Name() + (m_sounds->EffectSource().Loop() ? " loop" : " once") : "none";
    }

    engine::Engine m_engine{std::make_unique<engine::ManualClock>(0.1f)};
    engine::InputSystem m_input;
    std::shared_ptr<engine::AudioMixer> m_mixer = std::make_shared<engine::AudioMixer>();
    SoundManager* m_sounds = nullptr;
};

TEST_F(SoundManagerTest, HoldingThePointerSpeedsUpThenHoldsSpeedAndReleasingSlowsDown) {
    m_input.PointerDown(0, {10, 10});
    m_engine.Step();
    EXPECT_EQ(Effect(), "speedUp once");
    EXPECT_TRUE(m_sounds->isPlayingSpeed);
    // Four frames, 0.4 s, have now passed since the press. The 0.25 s speed-up has ended, and the
    // looping clip follows while the pointer stays down.
    m_engine.Run(3);
    EXPECT_EQ(Effect(), "constantSpeed loop");
    m_input.PointerUp(0, {10, 10});
    m_engine.Step();
    EXPECT_EQ(Effect(), "speedDown loop");
    EXPECT_FALSE(m_sounds->isPlayingSpeed);
}

TEST_F(SoundManagerTest, SourcesAnswerWhetherTheyStartedAClip) {
    // The answers differ by source: for the same clip asked twice, the background source says
    // false and then true, the trigger source true and then false.
    EXPECT_FALSE(m_sounds->PlayBgmSound("bgm", true));
    EXPECT_TRUE(m_sounds->PlayBgmSound("bgm", true));
    EXPECT_TRUE(m_sounds->PlayTriggerSound("speedUp"));
    EXPECT_FALSE(m_sounds->PlayTriggerSound("speedUp"));

    m_sounds->isPlayingProps = true;
    EXPECT_TRUE(m_sounds->PlayAudioSound("speedDown", false));
    EXPECT_FALSE(m_sounds->PlayAudioSound("speedUp", false));
    m_sounds->isCanPlay = false;
    // The call still answers true with isCanPlay cleared; the silence shows after the next frame.
    // That frame is only 0.1 s, too short for the 0.25 s trigger clip to have ended by itself. The
    // background source plays on.
    EXPECT_TRUE(m_sounds->PlayAudioSound("speedUp", false));
    m_engine.Step();
    EXPECT_FALSE(m_sounds->EffectSource().IsPlaying());
    EXPECT_FALSE(m_sounds->TriggerSource().IsPlaying());
    EXPECT_TRUE(m_sounds->BgmSource().IsPlaying());
}

TEST(SoundManagerCreationTest, AnEmptyClipListIsReported) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::GameObject::Create("SoundManager")
        ->AddComponent<SoundManager>(std::make_shared<engine::AudioMixer>(), nullptr,
                                     std::vector<std::shared_ptr<const engine::AudioClip>>{});
    // Reported on creation, before any frame, and with no input system given.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, SoundManager::NoClipsMessage));
}

} // namespace
