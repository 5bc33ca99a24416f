/*
 * Plays music and sounds through an installed audio manager and reads the result from its sources
 * and from the mixer's record of calls. Clips are generated tones loaded from a content directory,
 * and frames last a tenth of a second, so fades and cooldowns can be counted in frames. The store
 * and the mixer belong to the fixture and outlive each container, which lets a second install act
 * as a restart that finds the saved settings. A separate test at the end loads the demo content's
 * own audio database.
 */
#include "tests/engine/assets/ContentFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioClipLoader.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/audio/AudioInstaller.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/ButtonClickSound.h"

#include <gtest/gtest.h>

namespace {

using framework::AudioConfig;
using framework::AudioManager;

/// Generated clips in a content directory, an audio database over them, and the audio services installed
/// into a container on frames of a tenth of a second. Install() again is a restart over the same store.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        using engine::testing::ContentFixture;
        m_content.Catalog({ContentFixture::Entry("music", "AudioClip", "music.json"),
                           ContentFixture::Entry("other", "AudioClip", "other.json"),
                           ContentFixture::Entry("x", "AudioClip", "x.json"),
                           ContentFixture::Entry("y", "AudioClip", "y.json")});
        // The music tones last 5 s, or 50 frames, and the sounds 0.1 s, a single frame.
        m_content.WriteJson("music.json", {{"tone", {{"frequency", 220}, {"seconds", 5}}}});
        m_content.WriteJson("other.json", {{"tone", {{"frequency", 330}, {"seconds", 5}}}});
        m_content.WriteJson("x.json", {{"tone", {{"frequency", 880}, {"seconds", 0.1}}}});
        m_content.WriteJson("y.json", {{"tone", {{"frequency", 660}, {"seconds", 0.1}}}});
        m_assets = std::make_shared<engine::AssetDatabase>(m_content.Dir());
        // As an engine system the database advances with the frames, so these tests never poll it
        // themselves.
        m_engine.AddSystem(m_assets);
    }
    // Disposes while the engine, store and mixer are still alive, because members are destroyed
    // only after this body has run.
    ~AudioTest() override {
        if (m_container) {
            m_container->Dispose();
        }
    }

    // The entry's name and its clip's name are separate: "InGameMusic" plays the clip "music".
    // PlayMusic and PlaySound take the first, the mixer reports the second.
    AudioConfig Entry(const std::string& name, const std::string& clip, float volume) {
        return AudioConfig{name, framework::AssetReferenceAudioClip(clip, m_assets->WeakSelf()), volume};
    }
    void Install(std::vector<AudioConfig> entries) {
        if (m_container) {
            // A restart disposes the old container and destroys the old manager's object, then
            // steps a frame so that the object is gone before a new manager is built.
            m_container->Dispose();
            engine::Object::Destroy(engine::GameObject::Find("AudioManager"));
            m_engine.Step();
        }
        auto database = std::make_shared<framework::AudioDatabase>();
        database->SetAudioClips(std::move(entries));
        m_container = engine::DiContainer::Create("Project");
        m_container->Bind<engine::KeyValueStore>().FromInstance(m_store);
        m_container->Bind<engine::AudioMixer>().FromInstance(m_mixer);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_assets);
        framework::AudioInstaller::Install(*m_container, database);
        m_container->FinishInstall();
        m_audio = m_container->Resolve<framework::IAudioManager>();
        // A raw view of the object behind m_audio, for reaching its sources. It changes with each
        // Install, so a pointer kept from before a restart must not be used.
        m_manager = dynamic_cast<AudioManager*>(m_audio.get());
    }
    void InstallDefault() {
        Install({Entry("InGameMusic", "music", 0.8f), Entry("Other", "other", 0.5f), Entry("x", "x", 1.0f),
                 Entry("y", "y", 1.0f)});
    }
    /// The mixer's plays since the last call, by clip name.
    std::string TakePlays() {
        std::string plays;
        const std::vector<engine::AudioCall> calls = m_mixer->Calls();
        // The mixer's record keeps growing, even across a restart, so reading resumes where the
        // last call stopped. Each name is followed by a space, so two plays read "music other ".
        for (std::size_t i = m_seenCalls; i < calls.size(); ++i) {
            if (calls[i].kind == "play") {
                plays += calls[i].clip + " ";
            }
        }
        m_seenCalls = calls.size();
        return plays;
    }

    engine::Engine m_engine{std::make_unique<engine::ManualClock>(0.1f)};
    engine::testing::ContentFixture m_content;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    std::shared_ptr<engine::AudioMixer> m_mixer = std::make_shared<engine::AudioMixer>();
    std::shared_ptr<engine::DiContainer> m_container;
    std::shared_ptr<framework::IAudioManager> m_audio;
    AudioManager* m_manager = nullptr;
    std::size_t m_seenCalls = 0;
};

TEST_F(AudioTest, AFreshInstallPlaysTheInGameMusicAndMutingMusicSurvivesARestart) {
    InstallDefault();
    ASSERT_NE(m_manager, nullptr);
    EXPECT_TRUE(m_audio->IsSoundActive());
    EXPECT_TRUE(m_audio->IsMusicActive());
    // Ten frames are 1 s, enough for the clip to load and the fade-in to reach the entry's full
    // 0.8.
    m_engine.Run(10);
    EXPECT_EQ(TakePlays(), "music ");
    EXPECT_TRUE(m_manager->MusicSource()->IsPlaying());
    EXPECT_TRUE(m_manager->MusicSource()->Loop());
    EXPECT_FLOAT_EQ(m_manager->MusicSource()->Volume(), 0.8f);

    m_audio->SetIsMusicActive(false);
    EXPECT_TRUE(m_manager->MusicSource()->Mute());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(m_store->GetInt(AudioManager::MusicActiveKey, -1), 0);

    InstallDefault();
    EXPECT_FALSE(m_audio->IsMusicActive());
    EXPECT_TRUE(m_manager->MusicSource()->Mute());
    // The two settings are separate: muting music leaves sounds audible after the restart.
    EXPECT_FALSE(m_manager->SoundsSource()->Mute());
}

TEST_F(AudioTest, ASoundCooldownDropsEveryRequestUntilItRunsOut) {
    InstallDefault();
    m_engine.Run(2);
    // Throws away the start of the in-game music, so the checks below list sounds only.
    TakePlays();
    // Starts a cooldown of 0.5 s. The first "y" comes after 2 frames (0.2 s) and is dropped; the
    // second comes after 6 frames (0.6 s) and plays. That leaves "x y " with one y.
    m_audio->PlaySound("x", 1.0f, 0.5f);
    m_engine.Run(2);
    m_audio->PlaySound("y");
    m_engine.Run(4);
    m_audio->PlaySound("y");
    m_engine.Run(2);
    EXPECT_EQ(TakePlays(), "x y ");

    // A request made while playing is off is dropped, not kept for later: switching it back on
    // does not bring the "x" out. Empty and unknown names play nothing either.
    m_audio->SetCanPlay(false);
    m_audio->PlaySound("x");
    m_audio->SetCanPlay(true);
    m_audio->PlaySound("");
    m_audio->PlaySound("unknown");
    m_engine.Run(2);
    EXPECT_EQ(TakePlays(), "");
}

TEST_F(AudioTest, ANewChangeStopsTheRunningFadeAndFadesOutFromWhereItWas) {
    InstallDefault();
    m_engine.Run(3); // the in-game music is fading in
    // After 0.3 s the fade-in is partway, somewhere between 0 and 0.8. The two asserts make sure
    // of that, since a finished fade would not test an interruption.
    const float reached = m_manager->MusicSource()->Volume();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 0.8f);

    m_audio->PlayMusic("Other", 0.5f);
    m_engine.Step();
    // One frame later the volume is below the level reached, so the fade-out starts from there and
    // does not jump up to 0.8 first.
    EXPECT_LT(m_manager->MusicSource()->Volume(), reached);
    // With the step above this makes 1.3 s, time for the old music to fade out and the new one to
    // fade in to its full volume.
    m_engine.Run(12);
    EXPECT_EQ(TakePlays(), "music other ");
    EXPECT_EQ(m_manager->MusicSource()->Clip()->Name(), "other");
    EXPECT_FLOAT_EQ(m_manager->MusicSource()->Volume(), 0.5f);
}

TEST_F(AudioTest, AnUnknownNameFadesOutToSilenceAndWithoutInGameMusicTheGameStartsSilent) {
    InstallDefault();
    m_engine.Run(8);
    // No entry has this name, so there is a fade-out with nothing after it: the source ends up
    // stopped and without a clip.
    m_audio->PlayMusic("nothing", 0.3f);
    m_engine.Run(5);
    EXPECT_FALSE(m_manager->MusicSource()->IsPlaying());
    EXPECT_EQ(m_manager->MusicSource()->Clip(), nullptr);

    // This database has no "InGameMusic" entry, so the start-up music finds nothing to play and
    // the mixer stays empty.
    Install({Entry("x", "x", 1.0f)});
    m_engine.Run(5);
    EXPECT_FALSE(m_manager->MusicSource()->IsPlaying());
    EXPECT_EQ(m_mixer->PlayingCount(), 0u);
}

TEST_F(AudioTest, ButtonClickSoundPlaysItsSoundOnEveryClick) {
    InstallDefault();
    m_engine.Run(2);
    TakePlays();
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Button");
    auto* uiButton = object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<framework::ButtonClickSound>();
    // The component was added by hand and not built by the container, so its dependencies have to
    // be injected before the first click.
    m_container->Inject(*button);
    button->SetSoundName("x");
    uiButton->OnClick();
    m_engine.Run(2);
    uiButton->OnClick();
    m_engine.Run(2);
    EXPECT_EQ(TakePlays(), "x x ");
    engine::Object::Destroy(object);
    // Lets the destroyed button go before the next part creates another object.
    m_engine.Step();

    engine::LogCapture capture;
    engine::GameObject::Create("Plain")->AddComponent<framework::ButtonClickSound>();
    // The error is logged as the component is added; no frame runs in between.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "there is no Button on the object"));
}

} // namespace

namespace {

TEST(AudioContentTest, TheDemoDatabaseLoadsItsGeneratedClips) {
    engine::Engine engine;
    auto assets = std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
    engine.AddSystem(assets);
    // The loader must be registered before the load below, which asks for an AudioDatabase.
    framework::AudioClipLoader::RegisterWith(*assets);
    auto handle = assets->LoadAssetAsync<framework::AudioDatabase>("Audio/AudioDatabase");
    engine.Step();
    ASSERT_NE(handle.Result(), nullptr) << handle.OperationException();

    for (const char* name : {"InGameMusic", "SfxBtn"}) {
        std::optional<AudioConfig> entry = handle.Result()->GetSoundByName(name);
        ASSERT_TRUE(entry.has_value()) << name;
        std::shared_ptr<const engine::AudioClip> clip;
        // The clip arrives through a callback that writes to a local of this loop body, so the
        // frames that complete the load are run within the same iteration.
        entry->LoadClip([&](std::shared_ptr<const engine::AudioClip> loaded) { clip = std::move(loaded); });
        engine.Run(2);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.0f);
    }
}

} // namespace
