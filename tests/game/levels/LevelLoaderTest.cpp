/*
 * Checks how game::LevelLoader loads, shows, hides and unloads sub-levels, and how an out-of-range
 * sub-level index is resolved. The fixture writes a small asset catalogue to a temporary
 * directory, puts an asset database over it and injects a loader placed in a scene. Tests issue
 * requests and then call Frames() to step the engine; checks made before that call tell immediate
 * answers from deferred ones.
 */
#include "game/levels/LevelLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "framework/profile/User.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/LevelsConfigAssets.h"
#include "game/levels/UserExtension.h"
#include "game/loop/GameCoreConfig.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

/// A level object that counts its initialisations.
class CountingLevel : public game::LevelInfo {
public:
    // Static because the loader may destroy a template level and create another during one test.
    // The totals also outlive the test, so the fixture constructor resets them.
    static inline int initializes = 0;
    static inline int deInitializes = 0;
    void Initialize(std::shared_ptr<game::LevelConfig> config) override {
        LevelInfo::Initialize(std::move(config));
        ++initializes;
    }
    void DeInitialize() override {
        ++deInitializes;
        LevelInfo::DeInitialize();
    }
};
// Adds nothing to its base; the distinct type lets a dynamic cast prove that a level received the
// configuration made from c.json.
class ProbeLevelConfig : public game::LevelConfig {};

// The JSON assets name these types as strings, so both have to be registered under exactly these
// spellings before an asset is loaded.
const auto kCounting = engine::TypeRegistration<CountingLevel>("CountingLevel").Base<game::LevelInfo>();
const auto kConfig = engine::TypeRegistration<ProbeLevelConfig>("ProbeLevelConfig").Base<game::LevelConfig>();

// std::ofstream does not create directories, so the parent comes first. The temporary stream
// closes at the end of its statement, which leaves the file complete for the next reader.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

/// A level loader over three sub-levels: two templates and one configuration asset.
class LevelLoaderTest : public ::testing::Test {
protected:
    LevelLoaderTest() {
        engine::Log::SetConsoleEnabled(false);
        CountingLevel::initializes = CountingLevel::deInitializes = 0;
        Write(m_dir / "catalog.json", R"({"entries": [
            {"address": "Levels/A", "type": "Template", "file": "a.json"},
            {"address": "Levels/B", "type": "Template", "file": "b.json"},
            {"address": "Levels/C", "type": "Config", "file": "c.json"}]})");
        Write(m_dir / "a.json", R"({"root": {"name": "A", "components": [{"type": "CountingLevel"}]}})");
        Write(m_dir / "b.json", R"({"root": {"name": "B", "components": [{"type": "CountingLevel"}]}})");
        Write(m_dir / "c.json", R"({"type": "ProbeLevelConfig", "fields": {}})");
        m_database = std::make_shared<engine::AssetDatabase>(m_dir);
        m_database->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                   std::make_shared<engine::TemplateAssetLoader>());
        m_engine.AddSystem(*m_database);

        auto assets = std::make_shared<game::LevelsConfigAssets>();
        for (const char* key : {"Levels/A", "Levels/B", "Levels/C"}) {
            assets->Levels.emplace_back(key, m_database->WeakSelf());
        }
        // Ids and asset references are matched by position: "a", "b" and "c" line up with the
        // three Levels entries, while "missing" at index 3 has nothing behind it. The flag is true
        // for the templates and false for "c", a configuration asset.
        assets->LevelInfos = {{"a", true}, {"b", true}, {"c", false}, {"missing", true}};
        m_config->SetLevelsConfigAssets(assets);
        m_container->Bind<game::GameCoreConfig>().FromInstance(m_config);
        m_container->BindFactory<game::LevelResourceLoader::Factory>();
        m_container->FinishInstall();

        engine::GameObject* scene = engine::GameObject::Create("GameScene");
        m_loader = scene->AddComponent<game::LevelLoader>();
        m_loader->m_levelRoot = &engine::GameObject::Create("Levels", &scene->GetTransform())->GetTransform();
        m_fixed =
            engine::GameObject::Create("LevelObject", &scene->GetTransform())->AddComponent<CountingLevel>();
        m_loader->m_levelObject = m_fixed;
        m_loader->InjectDependencies(*m_container);
    }
    // Members are destroyed in reverse order, so m_database goes before m_engine. Taking the
    // system out here keeps the engine from referring to a destroyed database.
    ~LevelLoaderTest() override {
        m_engine.RemoveSystem(*m_database);
        std::filesystem::remove_all(m_dir);
    }
    void Frames(int count = 2) {
        for (int frame = 0; frame < count; ++frame) {
            m_engine.Step();
        }
    }

    // The test's name is part of the path, so tests of this fixture do not overwrite or remove
    // each other's files.
    const std::filesystem::path m_dir =
        std::filesystem::temp_directory_path() /
        ("levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::LogCapture m_log;
    engine::Engine m_engine;
    std::shared_ptr<engine::AssetDatabase> m_database;
    std::shared_ptr<game::GameCoreConfig> m_config = std::make_shared<game::GameCoreConfig>();
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("GameScene");
    game::LevelLoader* m_loader = nullptr;
    CountingLevel* m_fixed = nullptr;
};

TEST_F(LevelLoaderTest, LoadsRequestedTwiceMergeAndALoadedIdAnswersAtOnce) {
    std::vector<std::string> calls;
    // No frame runs between the two requests, so the second finds the first still in flight. It
    // has to join that load, and the callbacks run in the order asked.
    m_loader->Load("a", [&](game::LevelResourceLoader*) { calls.push_back("first"); });
    m_loader->Load("a", [&](game::LevelResourceLoader*) { calls.push_back("second"); });
    EXPECT_EQ(m_loader->GetLevelResourceLoader("a").CurrentState(),
              game::LevelResourceLoader::State::Loading);
    Frames();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(m_loader->GetLevelResourceLoader("a").IsLoaded().Value());
    m_loader->Load("a", [&](game::LevelResourceLoader*) { calls.push_back("third"); });
    EXPECT_EQ(calls.back(), "third") << "no frame needed";
}

TEST_F(LevelLoaderTest, AnUnloadDuringTheLoadWaitsForIt) {
    game::LevelResourceLoader& loader = m_loader->GetLevelResourceLoader("b");
    std::vector<std::string> calls;
    // The unload arrives in the Loading state, where neither callback may run yet. The load is
    // carried through and reported first; only then is the asset released, leaving the state at
    // None and the handle invalid.
    loader.Load([&](game::LevelResourceLoader&) { calls.push_back("loaded"); });
    loader.Unload([&](game::LevelResourceLoader&) { calls.push_back("unloaded"); });
    EXPECT_TRUE(calls.empty());
    Frames();
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "unloaded"}));
    EXPECT_EQ(loader.CurrentState(), game::LevelResourceLoader::State::None);
    EXPECT_FALSE(loader.Asset().IsValid());
}

TEST_F(LevelLoaderTest, ShowingTheShownIdAgainReinitialisesOnlyWhenAskedTo) {
    EXPECT_FALSE(m_loader->TryHideCurrentLevel());
    game::LevelInfo* shown = nullptr;
    m_loader->Show("a", [&](game::LevelInfo* level) { shown = level; });
    Frames();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(CountingLevel::initializes, 1);
    EXPECT_EQ(m_loader->CurrentLevel(), shown);
    game::LevelInfo* again = nullptr;
    m_loader->Show("a", [&](game::LevelInfo* level) { again = level; });
    EXPECT_EQ(again, shown);
    EXPECT_EQ(CountingLevel::initializes, 1);
    // The third argument forces a fresh start. The old instance is destroyed, so shown and again
    // must not be dereferenced after this; the static counters carry the check instead.
    m_loader->Show("a", {}, true);
    Frames();
    EXPECT_EQ(CountingLevel::initializes, 2);
    EXPECT_EQ(CountingLevel::deInitializes, 1) << "the template level was destroyed and made anew";
}

TEST_F(LevelLoaderTest, AnotherIdUnloadsTheShownOneFirst) {
    m_loader->Show("a");
    Frames();
    // Reads the loader count inside the callback, where it reveals the order: 2 would mean that
    // a's loader was still present when b appeared. Being a vector, it also proves that the
    // callback ran exactly once.
    std::vector<std::size_t> loadersWhenShown;
    m_loader->Show("b", [&](game::LevelInfo*) { loadersWhenShown.push_back(m_loader->Loaders().size()); });
    Frames();
    EXPECT_EQ(loadersWhenShown, std::vector<std::size_t>{1}) << "a's loader left before b was shown";
    EXPECT_EQ(m_loader->CurrentLevelId(), "b");
    EXPECT_EQ(CountingLevel::deInitializes, 1);
}

TEST_F(LevelLoaderTest, AConfigAssetLevelGoesToTheSceneObjectAndIsDeInitialisedOnHide) {
    // The configuration of "c" is handed to the scene's own level object, which is active while
    // shown. Hiding clears the configuration and deactivates the object but does not destroy it.
    m_loader->Show("c");
    Frames();
    EXPECT_EQ(m_loader->CurrentLevel(), m_fixed);
    EXPECT_NE(std::dynamic_pointer_cast<ProbeLevelConfig>(m_fixed->BaseLevelConfig), nullptr);
    EXPECT_TRUE(m_fixed->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_loader->TryHideCurrentLevel());
    EXPECT_EQ(m_fixed->BaseLevelConfig, nullptr);
    EXPECT_EQ(CountingLevel::deInitializes, 1);
    EXPECT_FALSE(m_fixed->GetGameObject().ActiveSelf());
    EXPECT_EQ(m_loader->CurrentLevelId(), "c") << "hiding keeps the id";
}

TEST_F(LevelLoaderTest, AnIdTheCatalogueLacksEndsItsLoadWithAnError) {
    bool called = false;
    // The callback runs although the load fails, and before a frame passes. A caller cannot take
    // it as proof of success and has to look at the loader's state.
    m_loader->Load("nowhere", [&](game::LevelResourceLoader*) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(m_loader->GetLevelResourceLoader("nowhere").CurrentState(),
              game::LevelResourceLoader::State::None);
    EXPECT_TRUE(m_log.Contains("the level catalogue has no sub-level 'nowhere'"));
    // An entry without an asset behind it fails the same way.
    m_loader->Show("missing");
    Frames();
    EXPECT_EQ(m_loader->GetLevelResourceLoader("missing").CurrentState(),
              game::LevelResourceLoader::State::None);
    EXPECT_FALSE(m_loader->IsLevelShowed());
}

TEST(TargetLevelIdTest, AnOutOfRangeSubLevelPlaysTheFirstWithAnError) {
    engine::LogCapture log;
    framework::testing::DataStart data(std::make_shared<engine::MemoryKeyValueStore>());
    game::GameCoreConfig config;
    auto levels = std::make_shared<game::LevelsConfig>();
    // Two sub-levels make 0 and 1 the valid indices. Index 1 picks "y"; index 2 equals the count,
    // so it falls back to "x" at index 0 and logs both numbers.
    levels->Levels = {{"l1", true, {"x", "y"}}};
    config.SetLevelsConfig(levels);
    auto user = data.GetUser();
    user->Data().CurrentSubLevel.SetValue(1);
    EXPECT_EQ(game::UserExtension::GetTargetLevelId(*user, config), "y");
    user->Data().CurrentSubLevel.SetValue(2);
    EXPECT_EQ(game::UserExtension::GetTargetLevelId(*user, config), "x");
    EXPECT_TRUE(log.Contains("Can't start levelIndex(0) with subLevelIndex(2), because total sublevels 2"));
}

} // namespace
