// The tech-art rigs as a player opens them: each scene of the rig content root loads, runs, and takes
// every menu command of its tools without a warning or an error.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/ui/UiSystem.h"
#include "techart/mesh/AreaBatcher.h"
#include "techart/tools/SceneButton.h"
#include "techart/tools/TextureRendererTest.h"
#include "tests/support/TempDirectory.h"

namespace {

const std::filesystem::path kRigs = std::filesystem::path(BLOCKBOUT_CONTENT_DIR) / "techart";

// Runs the rig scenes headlessly. The constructor wires UI, assets, the project context and a
// render hook into one engine; tests then load the build list, call Open with a scene name, and
// look at the live objects or at what the null renderer recorded.
class RigScenesTest : public ::testing::Test {
protected:
    RigScenesTest() {
        engine::Log::SetConsoleEnabled(false);
        m_engine.AddSystem(m_ui);
        m_engine.AddSystem(m_assets);
        m_assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                 std::make_shared<engine::TemplateAssetLoader>());
        m_scenes.SetAssetDatabase(m_assets);
        // The application's data directory, where tools save what they make.
        auto& holder = m_engine.System<engine::ProjectContextHolder>();
        // Registered before EnsureInstalled, so that the temporary directory is in the container
        // when the project context is installed. Files that tools save then land in m_data, where
        // the test can look for them.
        holder.Project().AddExtraBindings([this](engine::DiContainer& container) {
            engine::PlatformSettings settings;
            settings.dataDirectory = m_data.Path();
            container.Bind<engine::Platform>().FromInstance(std::make_shared<engine::Platform>(settings));
        });
        holder.EnsureInstalled();
        // Hands each engine frame to the null renderer. LastFrame and ReadPixels in the tests
        // depend on this hook, as nothing else here passes frames to m_renderer.
        m_engine.SetRenderHook([this] {
            engine::RenderFrame frame;
            m_engine.System<engine::RenderSystem>().BuildFrame(frame);
            m_renderer.Render(frame, {540, 960});
        });
    }
    ~RigScenesTest() override { m_engine.RemoveSystem(*m_ui); }

    // Loading is asynchronous, so the call only starts it and the 30 frames let it finish and let
    // the scene run a little. Callers check the active scene's name or look up an object
    // afterwards, because Open itself reports nothing.
    void Open(const std::string& scene) {
        m_scenes.LoadSceneAsync(scene);
        m_engine.Run(30);
    }

    // Declared first and so destroyed last: the directory outlives the engine and the systems that
    // may write to it.
    TempDirectory m_data;
    engine::Engine m_engine;
    std::shared_ptr<engine::UiSystem> m_ui = std::make_shared<engine::UiSystem>();
    std::shared_ptr<engine::AssetDatabase> m_assets = std::make_shared<engine::AssetDatabase>(kRigs);
    engine::SceneManager& m_scenes = engine::SceneManager::Install(m_engine);
    engine::NullRenderer m_renderer;
};

TEST_F(RigScenesTest, EveryRigRunsItsCommandsCleanly) {
    ASSERT_TRUE(m_scenes.LoadBuildList(kRigs));
    std::string error;
    // Reads the same list a second time, apart from the scene manager, to get the count and the
    // names to loop over.
    const auto list = engine::SceneBuildList::Load(kRigs, "scenes/build.json", error);
    ASSERT_TRUE(list) << error;
    ASSERT_GE(list->Count(), 7);
    for (int index = 0; index < list->Count(); ++index) {
        const std::string name = list->At(index)->name;
        // A new capture for each scene, opened before loading, so messages from the load count too
        // and a failure is pinned to the scene that caused it.
        engine::LogCapture log;
        Open(name);
        ASSERT_EQ(m_scenes.ActiveScene().Name(), name);
        int commands = 0;
        for (techart::ExtendedBehaviour* tool : engine::FindObjectsOfType<techart::ExtendedBehaviour>()) {
            // Scene buttons leave the rig; opening scenes is tested apart.
            if (dynamic_cast<techart::SceneButton*>(tool) != nullptr) {
                continue;
            }
            for (const std::string& command : tool->MenuCommands()) {
                tool->RunMenuCommand(command);
                // Gives work that a command puts off to later frames time to run, and to log,
                // before the next command starts.
                m_engine.Run(5);
                ++commands;
            }
        }
        m_engine.Run(30);
        // Errors and warnings both fail the scene. The text printed is the first captured entry of
        // any level, so it may not be the offending one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u)
            << name << ": " << (log.Entries().empty() ? std::string() : log.Entries().front().message);
        if (name == "RigMenu") {
            // The menu needs one button for each listed scene except itself: seven scenes mean six
            // buttons. The other scenes must instead have given at least one camera to the last
            // frame drawn.
            EXPECT_EQ(engine::FindObjectsOfType<techart::SceneButton>().size(),
                      static_cast<std::size_t>(list->Count() - 1));
        } else {
            EXPECT_GT(m_renderer.LastFrame().cameras.size(), 0u) << name;
        }
        (void)commands;
    }
    // The texture rig's generator saved its brush inside the data directory's output folder.
    EXPECT_TRUE(std::filesystem::exists(m_data.Path() / "techart/brush.png"));
}

TEST_F(RigScenesTest, SceneButtonsOpenTheirScenes) {
    ASSERT_TRUE(m_scenes.LoadBuildList(kRigs));
    Open("RigMenu");
    // The button is found by its object name, and its command string names the scene to open.
    // Frames run only after the loop, which gives the load time to finish and the brush time to
    // paint.
    for (techart::SceneButton* button : engine::FindObjectsOfType<techart::SceneButton>()) {
        if (button->Name() == "Texture stamps") {
            button->RunMenuCommand("Open TextureRig");
        }
    }
    m_engine.Run(60);
    ASSERT_EQ(m_scenes.ActiveScene().Name(), "TextureRig");
    // The brush has painted into the stamp rig's render texture on the CPU stand-in.
    const auto* rig = engine::FindObjectOfType<techart::TextureRendererTest>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Renderer(), nullptr);
    const auto pixels = m_renderer.ReadPixels(rig->Renderer()->Texture().get());
    ASSERT_NE(pixels, nullptr);
    bool painted = false;
    for (const engine::Color32& pixel : pixels->Pixels()) {
        // Looks for strong red with limited green. White fails on green and black fails on red, so
        // a cleared or blank texture cannot pass, whereas a pixel such as (255, 120, 0) does.
        painted = painted || (pixel.r > 200 && pixel.g < 150);
    }
    EXPECT_TRUE(painted);
}

TEST_F(RigScenesTest, BatchingMergesTheBlocksPerCellAndMaterial) {
    ASSERT_TRUE(m_scenes.LoadBuildList(kRigs));
    Open("BatchingRig");
    auto* batcher = engine::FindObjectOfType<techart::AreaBatcher>();
    ASSERT_NE(batcher, nullptr);
    // The patches are counted without running a frame, so the command has to finish its merging
    // before it returns. Dispose is held to the same rule.
    batcher->RunMenuCommand("Batch");
    // Four cells, two materials in each.
    EXPECT_EQ(batcher->Patches().size(), 8u);
    batcher->RunMenuCommand("Dispose");
    EXPECT_FALSE(batcher->Batched());
}

} // namespace
