/*
 * Starts the publisher layer the way the application does and checks it from the player's side.
 * Start wires screen, input and assets into the engine, lets the set-up call build the simulated
 * platform side, then runs the installers and one frame. Tests call it first, because side stays
 * null until the set-up call has returned. They then look up children of the adapter by path, tap
 * them through pointer input, and read the outcome from the recorded platform calls, the store,
 * the log, the clock or the shared audio switches.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "publisher/adapter/GAManager.h"
#include "publisher/adapter/SettingView.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/setup/PublisherAppSetup.h"
#include "publisher/simulated/RecordingAnalyticsSdk.h"
#include "publisher/simulated/SimulatedPlatformSide.h"
#include "tests/support/publisher/AudioSwitches.h"
#include "ui/coins/INoAdsChannel.h"

#include <gtest/gtest.h>

namespace {

using publisher::TQZXManager;
using publisher::testing::AudioSwitches;

// Binds the test's own switches as the audio manager, so a tap on the sound button changes an
// object the test can read. The shared pointer is held by both the fixture and this installer.
class SwitchesInstaller final : public engine::Installer {
public:
    explicit SwitchesInstaller(std::shared_ptr<AudioSwitches> switches) : m_switches(std::move(switches)) {}
    void InstallBindings(engine::DiContainer& container) override {
        container.Bind<framework::IAudioManager>().FromInstance(m_switches);
    }

private:
    std::shared_ptr<AudioSwitches> m_switches;
};

/// The application's start-up as far as the publisher layer sees it: the shipped content, the device,
/// the set-up call and the application-wide context installing; taps go through the UI's event system.
class AppSetupTest : public ::testing::Test {
protected:
    // The channel is a parameter because panels and the no-ads answer depend on it. It has to be
    // in the settings before the set-up call receives them.
    void Start(const std::string& channel) {
        engine::Log::SetConsoleEnabled(false);
        m_platform.SetScreenSize(1080, 1920);
        m_engine.System<engine::UiSystem>().BindPlatform(&m_platform);
        // Input is fed unscaled time: the exit dialog sets the time scale to 0, and its buttons
        // must still react to taps.
        m_engine.SetInputHook([this] { m_input.BeginFrame(m_engine.GetTime().UnscaledDeltaTime()); });
        m_assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                 std::make_shared<engine::TemplateAssetLoader>());
        m_engine.AddSystem(m_assets);
        publisher::SimulatedPlatformSettings settings;
        settings.channel = channel;
        side = publisher::PublisherAppSetup::Install(m_engine, settings,
                                                     {&m_platform, &m_input, &m_audio, &m_store});
        auto& holder = m_engine.System<engine::ProjectContextHolder>();
        // The installer joins the list before EnsureInstalled runs the installation, so the audio
        // binding is part of it.
        holder.Project().Installers().push_back(std::make_shared<SwitchesInstaller>(switches));
        holder.EnsureInstalled();
        m_engine.Step();
    }

    // Paths are relative to the adapter's object, and inactive children are found too. The result
    // is null when there is no adapter or no such child, and callers that dereference it at once
    // rely on the child being there.
    engine::GameObject* Find(const std::string& path) const {
        TQZXManager* adapter = TQZXManager::Instance();
        engine::Transform* found = adapter != nullptr ? adapter->GetTransform().Find(path) : nullptr;
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    // Taps the centre of an element. A failed ASSERT leaves only this helper, not the calling
    // test, so the test runs on to its own checks without the tap having happened.
    void Tap(const std::string& path) {
        engine::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->ActiveInHierarchy()) << path;
        // A panel shown just now may not be laid out yet, and the rectangle read next must be
        // current or the tap would miss.
        m_engine.System<engine::UiSystem>().RebuildIfDirty();
        const glm::vec2 point = engine::AsRectTransform(&target->GetTransform())->ScreenRect().Center();
        m_input.PointerDown(0, point);
        // Press and release each get a frame of their own, so the event system sees both states
        // rather than a single finished change.
        m_engine.Step();
        m_input.PointerUp(0, point);
        m_engine.Step();
    }
    // The resolved object is kept in m_noAds, so the returned raw pointer stays valid at least
    // until the next call replaces it.
    ui::INoAdsChannel* NoAds() {
        m_noAds = m_engine.System<engine::ProjectContextHolder>().Container().Resolve<ui::INoAdsChannel>();
        return m_noAds.get();
    }

    engine::LogCapture log;
    engine::Platform m_platform;
    engine::InputSystem m_input;
    engine::AudioMixer m_audio;
    engine::MemoryKeyValueStore m_store;
    // Declared after the platform, input, audio and store that it is set up with, so it is
    // destroyed before them. The clock is given a step of 1/60 second.
    engine::Engine m_engine{std::make_unique<engine::ManualClock>(1.0f / 60.0f)};
    std::shared_ptr<engine::AssetDatabase> m_assets =
        std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
    engine::EventSystem m_events{&m_input};
    std::shared_ptr<publisher::SimulatedPlatformSide> side;
    std::shared_ptr<AudioSwitches> switches = std::make_shared<AudioSwitches>();
    std::shared_ptr<ui::INoAdsChannel> m_noAds;
};

TEST_F(AppSetupTest, TheAdapterExistsWithItsViewsAndOutlivesSceneLoads) {
    Start("");
    TQZXManager* adapter = TQZXManager::Instance();
    ASSERT_NE(adapter, nullptr);
    // Living in the scene that is not unloaded is what lets the adapter survive scene changes.
    EXPECT_EQ(adapter->GetGameObject().SceneId(), engine::GameObject::kDontDestroyOnLoadScene);
    EXPECT_EQ(adapter->Name(), "TQZXManager");
    for (const char* child : {"mainHT", "bottomHT", "Tip", "ExitPanel", "SettingPanel"}) {
        ASSERT_NE(Find(child), nullptr) << child;
        EXPECT_FALSE(Find(child)->ActiveSelf()) << child;
    }
    EXPECT_NE(adapter->SettingPanel(), nullptr);
    // The first custom event must be the loading one. With no such call at all, at(0) throws and
    // the test fails.
    EXPECT_EQ(side->CallsOf("TJCustomEvent").at(0).Text(0), "app_loading_show");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AppSetupTest, TheErrorReporterRunsOnTheAdapterAndSendsToTheRecordingAnalyticsSdk) {
    Start("");
    ASSERT_NE(TQZXManager::Instance()->GetComponent<publisher::GAManager>(), nullptr);
    const auto sdk = std::dynamic_pointer_cast<publisher::RecordingAnalyticsSdk>(
        m_engine.System<engine::ProjectContextHolder>().Container().Resolve<publisher::IAnalyticsSdk>());
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(sdk->Initialized());
    engine::Log::Error("a failure with a detail");
    engine::Log::Warning("only a warning");
    // One error and one warning give exactly one event, and the event carries a fixed name without
    // the error's text.
    EXPECT_EQ(sdk->DesignEvents(), std::vector<std::string>{"Exception"});
}

TEST_F(AppSetupTest, TipsShowOnTheTipLabelAndGoAfterTheirMove) {
    Start("");
    TQZXManager::Instance()->ShowTip("沒有视频广告");
    ASSERT_TRUE(Find("Tip")->ActiveSelf());
    EXPECT_EQ(Find("Tip/Label")->GetComponent<engine::Text>()->GetText(), "沒有视频广告");
    // 70 frames of 1/60 second are about 1.17 seconds, by which time the tip must have hidden
    // itself.
    for (int frame = 0; frame < 70; ++frame) {
        m_engine.Step();
    }
    EXPECT_FALSE(Find("Tip")->ActiveSelf());
}

TEST_F(AppSetupTest, TheNoAdsChannelFollowsTheReportedChannel) {
    Start("common");
    EXPECT_TRUE(NoAds()->IsNoAdsChannel());
    // The channel changes after start-up and the answer changes with it, from true to false and
    // back, so it must not be fixed at installation.
    side->Settings().channel = "vivo";
    EXPECT_FALSE(NoAds()->IsNoAdsChannel());
    side->Settings().channel = "sucai";
    EXPECT_TRUE(NoAds()->IsNoAdsChannel());
}

TEST_F(AppSetupTest, ExitDialogButtonsCloseItOrQuit) {
    Start("");
    m_input.BackKey();
    m_engine.Step();
    ASSERT_TRUE(Find("ExitPanel")->ActiveSelf());
    // The game stands still behind the dialog, and closing it has to bring the time scale back to
    // 1.
    EXPECT_EQ(m_engine.GetTime().TimeScale(), 0.0f);
    Tap("ExitPanel/Dialog/AgainButton");
    EXPECT_FALSE(Find("ExitPanel")->ActiveSelf());
    EXPECT_EQ(m_engine.GetTime().TimeScale(), 1.0f);

    // Each button closes the dialog, so the back key has to open it again before the next one is
    // tapped.
    m_input.BackKey();
    m_engine.Step();
    Tap("ExitPanel/Dialog/CloseButton");
    EXPECT_FALSE(Find("ExitPanel")->ActiveSelf());
    // Checked before the exit button is tapped, so the quit request seen at the end can come only
    // from that button.
    EXPECT_FALSE(m_platform.IsQuitRequested());

    m_input.BackKey();
    m_engine.Step();
    Tap("ExitPanel/Dialog/ExitButton");
    EXPECT_FALSE(Find("ExitPanel")->ActiveSelf());
    EXPECT_TRUE(m_platform.IsQuitRequested());
}

TEST_F(AppSetupTest, SettingsSwitchesAndPagesWorkByTapping) {
    Start("oppo");
    TQZXManager::Instance()->ShowSettingPanel();
    ASSERT_TRUE(TQZXManager::Instance()->IsSettingPanelShow());
    const std::string dialog = "SettingPanel/Dialog/";
    // Which page buttons are shown depends on the channel: with this one the more-games button is
    // visible and the feedback button is not.
    EXPECT_TRUE(Find(dialog + "Pages/MoreGameButton")->ActiveSelf());
    EXPECT_FALSE(Find(dialog + "Pages/FeedbackButton")->ActiveSelf());

    // A single tap switches both music and sound off, and the off icon shows it.
    Tap(dialog + "SoundRow/SoundButton");
    EXPECT_FALSE(switches->music);
    EXPECT_FALSE(switches->sound);
    EXPECT_TRUE(Find(dialog + "SoundRow/SoundButton/OffIcon")->ActiveSelf());
    Tap(dialog + "VibrationRow/VibrationButton");
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(m_store.GetInt(publisher::SettingView::kVibrationsKey, -1), 0);
    EXPECT_FALSE(m_platform.GetHaptics().Enabled());

    // Forgets the earlier calls, so each count of 1 below belongs to one tap.
    side->ClearCalls();
    Tap(dialog + "Pages/PrivacyButton");
    Tap(dialog + "Pages/UserAgreementButton");
    Tap(dialog + "Pages/MoreGameButton");
    EXPECT_EQ(side->CallsOf("openPrivacyPolicy").size(), 1u);
    EXPECT_EQ(side->CallsOf("openUserAgreementByWeb").size(), 1u);
    EXPECT_EQ(side->CallsOf("openMoreGame").size(), 1u);

    Tap(dialog + "CloseButton");
    EXPECT_FALSE(TQZXManager::Instance()->IsSettingPanelShow());
}

} // namespace
