/*
 * Checks the state Platform keeps about the device and the application, from language and screen
 * to haptics, frame settings and life-cycle events. Each test makes its own Platform, changes it
 * through setters or notify calls, and then looks at getters, added callbacks or the captured log.
 * Refused values leave the previous ones in place, and the events tested here are raised when a
 * state changes, not on each call.
 */
#include "engine/platform/Platform.h"

#include "engine/log/Log.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

using engine::DeviceKind;
using engine::HapticImpact;
using engine::Platform;
using engine::PlatformSettings;
using engine::Rect;
using engine::ScreenOrientation;

TEST(PlatformTest, SettingsGiveKindLanguageAndDataPath) {
    const Platform platform(PlatformSettings{DeviceKind::IPhone, "zh_CN", "/tmp/saves"});
    EXPECT_TRUE(platform.IsIPhone());
    EXPECT_FALSE(platform.IsAndroid());
    EXPECT_EQ(platform.DeviceLanguage(), "Chinese");
    EXPECT_EQ(platform.PersistentDataPath(), "/tmp/saves");

    ScopedEnvironment environment;
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are cleared to let LANG decide
    // whatever the machine has set.
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_MESSAGES", std::nullopt);
    environment.Set("LANG", "fr_FR.UTF-8");
    const Platform byDefault;
    EXPECT_TRUE(byDefault.IsAndroid());
    EXPECT_EQ(byDefault.DeviceLanguage(), "French");
}

// Unknown and empty names give std::nullopt, which a caller can tell apart from a real kind. "ios"
// is not accepted as another name for the iPhone.
TEST(PlatformTest, DeviceKindParsesTheCommandLineNames) {
    EXPECT_EQ(engine::ParseDeviceKind("android"), DeviceKind::Android);
    EXPECT_EQ(engine::ParseDeviceKind("IPhone"), DeviceKind::IPhone);
    EXPECT_EQ(engine::ParseDeviceKind("ios"), std::nullopt);
    EXPECT_EQ(engine::ParseDeviceKind(""), std::nullopt);
}

TEST(PlatformTest, ScreenOrientationAndSafeArea) {
    engine::Log::SetConsoleEnabled(false);
    Platform platform;
    EXPECT_EQ(platform.Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(platform.SafeArea(), (Rect{0, 0, 1080, 1920}));

    platform.SetSafeArea(Rect{0, 60, 1080, 1800});
    EXPECT_EQ(platform.SafeArea(), (Rect{0, 60, 1080, 1800}));

    // The safe area set for the old screen is cut to the new one: from y = 60 only 900 - 60 = 840
    // of the 1800 rows remain, while the width of 1080 still fits into 1600.
    platform.SetScreenSize(1600, 900);
    EXPECT_EQ(platform.Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(platform.SafeArea(), (Rect{0, 60, 1080, 840}));

    engine::LogCapture capture;
    // A size with a zero side is refused, so the width stays at 1600 and a warning is logged.
    platform.SetScreenSize(0, 900);
    EXPECT_EQ(platform.ScreenWidth(), 1600);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Platform::SetScreenSize"));

    // Passing std::nullopt drops the area that was set, and the safe area is the whole screen
    // again.
    platform.SetSafeArea(std::nullopt);
    EXPECT_EQ(platform.SafeArea(), (Rect{0, 0, 1600, 900}));
}

TEST(PlatformTest, HapticsCountAndForwardOnlyWhileEnabled) {
    struct RecordingBackend : engine::HapticsBackend {
        std::vector<HapticImpact> played;
        void Play(HapticImpact impact) override { played.push_back(impact); }
    };
    // Shared ownership lets the test read what was played after handing the backend over.
    const auto backend = std::make_shared<RecordingBackend>();
    Platform platform;
    engine::Haptics& haptics = platform.GetHaptics();
    haptics.SetBackend(backend);

    haptics.Play(HapticImpact::Light);
    haptics.Play(HapticImpact::Heavy);
    haptics.Play(HapticImpact::Light);
    // From here on a play is neither counted nor forwarded, so the second Heavy leaves its count
    // at 1 and adds nothing to the backend's list.
    haptics.SetEnabled(false);
    haptics.Play(HapticImpact::Heavy);

    EXPECT_EQ(haptics.PlayedCount(HapticImpact::Light), 2);
    EXPECT_EQ(haptics.PlayedCount(HapticImpact::Heavy), 1);
    EXPECT_EQ(backend->played, (std::vector{HapticImpact::Light, HapticImpact::Heavy, HapticImpact::Light}));
}

TEST(PlatformTest, QuitIsRequestedOnce) {
    Platform platform;
    int raised = 0;
    platform.QuitRequested.Add([&] { ++raised; });
    platform.RequestQuit();
    // The second request keeps the flag set but must not raise the event again, so subscribers can
    // do their shutdown work without a guard of their own.
    platform.RequestQuit();
    EXPECT_TRUE(platform.IsQuitRequested());
    EXPECT_EQ(raised, 1);
}

TEST(PlatformTest, FrameSettingsRefuseOutOfRangeValues) {
    engine::Log::SetConsoleEnabled(false);
    Platform platform;
    // The frame rate reads -1 until one is set.
    EXPECT_EQ(platform.TargetFrameRate(), -1);
    platform.SetTargetFrameRate(60);
    platform.SetVSyncCount(0);
    EXPECT_EQ(platform.TargetFrameRate(), 60);
    EXPECT_EQ(platform.VSyncCount(), 0);

    engine::LogCapture capture;
    // Zero is refused as a frame rate although it is a valid VSync count. Each refused setter logs
    // one warning, which makes two in all.
    platform.SetTargetFrameRate(0);
    platform.SetVSyncCount(5);
    EXPECT_EQ(platform.TargetFrameRate(), 60);
    EXPECT_EQ(platform.VSyncCount(), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
}

TEST(PlatformTest, PauseAndFocusEventsFireOnChange) {
    Platform platform;
    std::vector<std::string> seen;
    platform.ApplicationPause.Add([&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    platform.ApplicationFocus.Add([&](bool focused) { seen.push_back(focused ? "focus" : "blur"); });
    // A new platform already has focus and is not paused, so this call changes nothing and raises
    // no event. With the repeated pause below, six calls lead to four events.
    platform.NotifyFocus(true);
    platform.NotifyFocus(false);
    platform.NotifyPause(true);
    platform.NotifyPause(true);
    platform.NotifyPause(false);
    platform.NotifyFocus(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(platform.IsPaused());
    EXPECT_TRUE(platform.HasFocus());
}

} // namespace
