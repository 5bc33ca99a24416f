#include "app/ContentLoaders.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentChecker.h"
#include "engine/log/Log.h"
#include "framework/utils/Layers.h"

#include <gtest/gtest.h>

namespace {

// Every file under content/ parses and every asset reference in it resolves, so a broken reference fails CI
// with the file and the field named.
TEST(Content, EveryFileParsesAndEveryReferenceResolves) {
    const std::vector<engine::ContentProblem> problems =
        engine::ContentChecker(BLOCKBOUT_CONTENT_DIR).Check();
    std::string report;
    for (const engine::ContentProblem& problem : problems) {
        report += problem.ToString() + "\n";
    }
    EXPECT_TRUE(problems.empty()) << report;
}

// The game's own loaders read every catalog entry they serve: templates with their component types,
// fields and local references, animator graphs, sprites. A template that only fails when a panel is
// shown fails here, named. Content roots nested in content/ (the tech-art rigs) are read the same way.
TEST(Content, EveryCatalogEntryLoadsThroughTheGamesLoaders) {
    engine::Log::SetConsoleEnabled(false);
    // Templates name the game's layers, which the application defines before it loads anything.
    framework::Layers::DefineProjectLayers();
    engine::LogCapture capture;
    std::vector<std::filesystem::path> roots{BLOCKBOUT_CONTENT_DIR};
    for (const std::filesystem::path& nested : engine::ContentChecker(BLOCKBOUT_CONTENT_DIR).NestedRoots()) {
        roots.push_back(nested);
    }
    for (const std::filesystem::path& root : roots) {
        auto assets = std::make_shared<engine::AssetDatabase>(root);
        app::RegisterContentLoaders(*assets);
        std::vector<engine::AssetOperationHandle> loads;
        for (const engine::CatalogEntry& entry : assets->Catalog().Entries()) {
            if (assets->FindLoader(entry.type) != nullptr) {
                loads.push_back(assets->LoadAssetAsync(entry.Key()));
            }
        }
        ASSERT_FALSE(loads.empty()) << root;
        for (int poll = 0; poll < 100; ++poll) {
            assets->Poll();
        }
        for (const engine::AssetOperationHandle& load : loads) {
            ASSERT_TRUE(load.IsDone()) << root << ": " << load.Operation()->Key();
            EXPECT_EQ(load.Status(), engine::AssetStatus::Succeeded)
                << root << ": " << load.Operation()->Key() << ": " << load.OperationException();
        }
    }
    // A bad field only keeps its default, so the load succeeds; its logged error names it.
    for (const engine::LogEntry& entry : capture.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

} // namespace
