#pragma once

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/Engine.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "framework/loading/CoreLoader.h"
#include "tests/support/TempDirectory.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace app::testing {

/// A headless, offline run of the shipped content on a fixed 0.02 s step, saving into dataDir.
inline Options HeadlessOptions(const std::filesystem::path& dataDir) {
    Options options;
    options.headless = true;
    options.fixedDt = 0.02f;
    options.contentDir = BLOCKBOUT_CONTENT_DIR;
    options.dataDir = dataDir.string();
    options.offline = true;
    return options;
}

/// Plays the script text, which must parse, against the running game.
inline ScriptOutcome PlayScript(GameRunner& runner, const std::string& text, const std::string& name) {
    const ScriptParseResult parsed = ParseScript(text, name);
    EXPECT_EQ(parsed.error, "");
    return RunScript(parsed.commands, runner, name);
}

/// Gives each test a fresh data folder of its own, removed afterwards.
class DataDirTest : public ::testing::Test {
protected:
    TempDirectory m_directory;
    const std::filesystem::path& m_dataDir = m_directory.Path();
};

/// One headless start of the shipped content on the fixed step, over a data folder that may outlive it.
class HeadlessStart {
public:
    explicit HeadlessStart(const std::filesystem::path& dataDir, std::string channel = {})
        : runner(Options(dataDir, std::move(channel))) {
        std::string error;
        started = runner.Start(error);
        EXPECT_TRUE(started) << error;
    }

    /// Runs the start-up until the loader has turned the boot camera off, its last act.
    void Run() {
        for (int frame = 0; frame < 3000 && started && !Finished(); ++frame) {
            runner.RunFrames(1);
        }
    }
    static bool Finished() {
        const framework::CoreLoader* loader = framework::CoreLoader::s_instance.Get();
        return loader != nullptr && loader->m_camera && !loader->m_camera->ActiveSelf();
    }
    engine::DiContainer& App() { return runner.Engine().System<engine::ProjectContextHolder>().Container(); }
    engine::SceneManager& Scenes() { return *engine::SceneManager::Of(runner.Engine()); }

    app::GameRunner runner;
    bool started = false;

private:
    static app::Options Options(const std::filesystem::path& dataDir, std::string channel) {
        app::Options options = HeadlessOptions(dataDir);
        options.channel = std::move(channel);
        return options;
    }
};

} // namespace app::testing
