/*
 * Starts the shipped game and checks that its parts are wired together: panels, profile, cameras,
 * layers and analytics. The constructor of HeadlessStart does the start itself, Run then plays
 * frames until the boot camera is off, and some tests add frames for what settles after that.
 * Services come from the project's container through App(), so the tests see the same bindings as
 * the game. How far a test runs before it looks is part of what it checks.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/store/DeviceStore.h"
#include "framework/profile/User.h"
#include "publisher/adapter/GAManager.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/simulated/RecordingAnalyticsSdk.h"
#include "tests/app/HeadlessRun.h"
#include "tests/support/framework/DataContainer.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"
#include "ui/widgets/IPlayerLevel.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using app::testing::HeadlessStart;

class RunningGameTest : public app::testing::DataDirTest {
protected:
    // Asks for the panels shown at this moment, so the answer holds until further frames run.
    static bool Shows(HeadlessStart& start, const std::string& panelId) {
        const std::vector<std::string> panels = start.runner.ShownPanels();
        return std::find(panels.begin(), panels.end(), panelId) != panels.end();
    }
};

TEST_F(RunningGameTest, ThePanelManagerComesFromItsTemplateWithItsUiCameraLayersAndStartPanels) {
    HeadlessStart start(m_dataDir);
    // Resolved before Run, so the manager has to be available as soon as the start returns.
    const auto manager = start.App().Resolve<ui::UIManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject().Name(), "UIManager");
    ASSERT_NE(manager->UiCamera(), nullptr);
    EXPECT_EQ(manager->UiCamera()->RenderType(), engine::CameraRenderType::Overlay)
        << "a base camera would draw the world again";
    // The whole mask is compared, so an additional layer fails the check just as a missing one
    // does.
    EXPECT_EQ(manager->UiCamera()->CullingMask(), engine::Layers::GetMask({"UI", "UI3D"}));
    ASSERT_NE(manager->m_layersRoot.Get(), nullptr);
    start.Run();
    // 60 frames are 1.2 s of game time, which lets the first level come up after the loader is
    // done.
    start.runner.RunFrames(60);
    EXPECT_TRUE(Shows(start, ui::UIPanels::TransactPanel)) << start.runner.Dump();
    // The first level's HUD hides the coin counter, the other start panel, while the level runs.
    EXPECT_FALSE(Shows(start, ui::UIPanels::CoinsPanel)) << start.runner.Dump();
    ui::UIPanel* curtain = manager->TryGetPanel(ui::UIPanels::TransactPanel);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->UiCamera(), manager->UiCamera());
    // Panels have to hang below the manager's layer root, not loose in the scene.
    EXPECT_TRUE(curtain->GetTransform().IsChildOf(*manager->m_layersRoot.Get()));
}

// Three starts share one data folder: the first gets the top-up, the second changes and saves the
// profile, and the third must find those changes. The blocks end the first two games before the
// next one opens the folder.
TEST_F(RunningGameTest, OnANoAdsChannelTheCounterTopsUpAFreshProfileButNeverSavesOverASavedOne) {
    engine::LogCapture log;
    {
        HeadlessStart start(m_dataDir, "common");
        start.Run();
        start.runner.RunFrames(30);
        EXPECT_DOUBLE_EQ(start.App().Resolve<framework::User>()->CoinsCount(), 900000.0);
    }
    {
        // A player who spent coins and went on comes back: the counter shows before the profile loads.
        HeadlessStart start(m_dataDir, "common");
        // A single frame, so the user object is taken early in the start-up. The same object must
        // still be the live one after Run, because the coins are set and saved through it.
        start.runner.RunFrames(1);
        const auto user = start.App().Resolve<framework::User>();
        start.Run();
        start.runner.RunFrames(30);
        // Well below the top-up amount, so a top-up repeated on the next start could not go
        // unnoticed.
        user->SetCoinsCount(500.0);
        user->Data().Id = "player-7";
        user->Save();
    }
    HeadlessStart start(m_dataDir, "common");
    start.Run();
    start.runner.RunFrames(30);
    const auto user = start.App().Resolve<framework::User>();
    EXPECT_DOUBLE_EQ(user->CoinsCount(), 500.0);
    // The id shows that the whole saved profile came back and not merely its coins.
    EXPECT_EQ(user->Data().Id, std::optional<std::string>("player-7"));
    // The capture was made before the first start, so this covers the errors of all three.
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

TEST_F(RunningGameTest, TheLevelCaptionReadsThePlayersProfile) {
    HeadlessStart start(m_dataDir);
    start.Run();
    const auto level = start.App().TryResolve<ui::IPlayerLevel>();
    ASSERT_NE(level, nullptr);
    // Set after the caption's source was resolved, so the value must be read from the live profile
    // and not from a copy taken earlier.
    start.App().Resolve<framework::User>()->Data().CurrentLevelIndex.SetValue(4);
    EXPECT_EQ(level->CurrentLevelIndex(), 4);
}

// Looks at the active listener twice: after two frames, while the boot camera is still in charge,
// and once more when the game has its own main camera.
TEST_F(RunningGameTest, TheBootCameraCarriesTheListenerUntilTheGameCameraTakesIt) {
    HeadlessStart start(m_dataDir);
    start.runner.RunFrames(2);
    engine::AudioListener* boot = engine::AudioListener::Active();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->GetGameObject().Name(), "BootCamera");
    EXPECT_NE(boot->GetComponent<engine::Camera>(), nullptr);
    start.Run();
    start.runner.RunFrames(60);
    engine::AudioListener* game = engine::AudioListener::Active();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    // The addresses are compared, so the listener must sit on the main camera's own object and not
    // on one that merely looks like it.
    EXPECT_EQ(&game->GetGameObject(), &engine::Camera::Main()->GetGameObject());
}

TEST_F(RunningGameTest, TheGamesLayersAreNamedBeforeAnythingLooksThemUp) {
    // The layer table is shared by the whole process, and an earlier test may have filled it.
    // After the reset, the names can come from this start alone.
    engine::Layers::ResetToBuiltIn();
    HeadlessStart start(m_dataDir);
    for (const char* name : {"UI3D", "Bomb", "FlyItem", "Hourglass", "HourglassBall", "Voxel",
                             "DamagingObject", "TrajectoryLine"}) {
        // Run is not called here: the names must be known as soon as the start returns.
        EXPECT_GE(engine::Layers::NameToLayer(name), 8) << name;
    }
}

TEST_F(RunningGameTest, TheErrorReporterRunsWithARecordingAnalyticsSdk) {
    HeadlessStart start(m_dataDir);
    start.Run();
    const publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    ASSERT_NE(adapter, nullptr);
    EXPECT_NE(adapter->GetComponent<publisher::GAManager>(), nullptr);
    // The container hands out the interface. The cast gives null if some other implementation is
    // bound, which the next check reports.
    const auto sdk = std::dynamic_pointer_cast<publisher::RecordingAnalyticsSdk>(
        start.App().Resolve<publisher::IAnalyticsSdk>());
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(sdk->Initialized());
}

} // namespace
