/*
 * Covers the life of scenes: queued loads and unloads, the order of their events, the active
 * scene, build lists and objects kept across loads. Requests return an operation at once and are
 * carried out by later engine frames, so a test asks, steps the engine and then looks at the
 * operation. The fixture's event handlers and the scenes' Probe components write to one journal,
 * which puts lifecycle calls and scene events in a single order that can be compared as text.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneDescription.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

using scenetest::Journal;

/// A scene with one root carrying a probe labelled as the scene.
std::shared_ptr<const SceneDescription> ProbeScene(const std::string& name) {
    const nlohmann::json json{{"objects",
                               {{{"name", name + "Root"},
                                 {"components", {{{"type", "Probe"}, {"fields", {{"m_label", name}}}}}}}}}};
    std::string error;
    auto description = SceneDescription::Read(json, "scenes/" + name + ".json", error);
    // EXPECT is used because ASSERT cannot appear in a function that returns a value, so after a
    // failure the null description is still returned.
    EXPECT_NE(description, nullptr) << error;
    return description;
}

class SceneManagerTest : public ::testing::Test {
protected:
    // The manager is installed into m_engine, which must therefore be declared before m_scenes.
    SceneManagerTest() : m_scenes(SceneManager::Install(m_engine)) {
        Log::SetConsoleEnabled(false);
        // Clears what earlier tests left in the shared journal, before the handlers below begin to
        // add to it.
        Journal().Take();
        m_scenes.sceneLoaded.Add([](Scene scene, LoadSceneMode mode) {
            Journal().Add("loaded:" + scene.Name() +
                          (mode == LoadSceneMode::Single ? "(single)" : "(additive)"));
        });
        m_scenes.sceneUnloaded.Add([](Scene scene) { Journal().Add("unloaded:" + scene.Name()); });
    }

    /// Loads and steps until done.
    Scene Load(const std::string& name, LoadSceneMode mode) {
        auto operation = m_scenes.LoadSceneAsync(ProbeScene(name), {mode, nullptr});
        // Two frames are what one load needs: the first starts it, the second builds the objects
        // and completes it.
        m_engine.Run(2);
        EXPECT_TRUE(operation->Succeeded()) << operation->Error();
        return operation->GetScene();
    }

    Engine m_engine;
    SceneManager& m_scenes;
};

TEST_F(SceneManagerTest, TheEngineReachesItsSceneManager) {
    EXPECT_EQ(SceneManager::Current(), &m_scenes);
    // Installing twice into the same engine gives back the existing manager instead of replacing
    // it.
    EXPECT_EQ(&SceneManager::Install(m_engine), &m_scenes);
}

/// Writes a two-scene build list into a content folder of the test's own, so the demo content can
/// grow without touching this test.
const std::filesystem::path& TwoSceneContent(const TempDirectory& dir) {
    // An output stream does not create missing folders, so the directory has to exist before the
    // files are written.
    std::filesystem::create_directories(dir.Path() / "scenes");
    const auto write = [&dir](const std::string& file, const std::string& text) {
        // The stream is a temporary, so the file is closed and complete when the statement ends.
        std::ofstream(dir.Path() / file) << text;
    };
    write("scenes/build.json", R"({"scenes": ["scenes/Start.json", "scenes/Game.json"]})");
    write("scenes/Start.json", R"({"objects": [{"name": "Root"}]})");
    write("scenes/Game.json", R"({"objects": [{"name": "Root"}]})");
    // The reference belongs to dir, so the TempDirectory must outlive its use.
    return dir.Path();
}

TEST_F(SceneManagerTest, BuildListScenesLoadByIndexAndName) {
    const TempDirectory content;
    ASSERT_TRUE(m_scenes.LoadBuildList(TwoSceneContent(content)));
    ASSERT_EQ(m_scenes.SceneCountInBuildSettings(), 2);
    // Names come from the file names: "scenes/Start.json" becomes "Start".
    EXPECT_EQ(m_scenes.BuildList().At(0)->name, "Start");
    EXPECT_EQ(m_scenes.BuildList().At(1)->name, "Game");

    m_scenes.LoadSceneAsync(0);
    m_scenes.LoadSceneAsync("Game", {LoadSceneMode::Additive, nullptr});
    // Four frames, two for each of the queued loads.
    m_engine.Run(4);

    const Scene start = m_scenes.GetSceneByBuildIndex(0);
    const Scene game = m_scenes.GetSceneByName("Game");
    ASSERT_TRUE(start.IsLoaded());
    ASSERT_TRUE(game.IsLoaded());
    EXPECT_EQ(game.BuildIndex(), 1);
    // Start was loaded in the default single mode and became active; the additive Game leaves that
    // as it is.
    EXPECT_EQ(m_scenes.ActiveScene(), start);
    ASSERT_GE(start.RootCount(), 1u);
    EXPECT_EQ(start.GetRootGameObjects()[0]->Name(), "Root") << "the content's scenes start with their Root";
    EXPECT_EQ(m_scenes.GetSceneOf(*game.GetRootGameObjects()[0]), game);
}

TEST_F(SceneManagerTest, LoadsCompleteOnLaterFramesWithProgress) {
    auto operation = m_scenes.LoadSceneAsync(ProbeScene("A"));
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    // The scene can be obtained from the operation straight away, but it is not loaded until the
    // operation completes.
    EXPECT_FALSE(operation->GetScene().IsLoaded());

    m_engine.Step();
    EXPECT_FALSE(operation->IsDone());
    EXPECT_GT(operation->Progress(), 0.0f);
    EXPECT_LT(operation->Progress(), 1.0f);
    // After one frame the load is under way, yet nothing has awoken and no event has been raised.
    EXPECT_EQ(Journal().Take(), "");

    bool completed = false;
    // Added in the middle of the load and still called. The outcome is already set when it runs,
    // so the handler can read Succeeded.
    operation->Completed.Add([&](SceneOperation& done) { completed = done.Succeeded(); });
    m_engine.Step();
    EXPECT_TRUE(completed);
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_TRUE(operation->GetScene().IsLoaded());
    EXPECT_EQ(Journal().Take(), "A.Awake A.OnEnable loaded:A(single)");
}

/// Loads a scene additively and notes when the load is over, as a start-up loader does.
class Loader : public Behaviour {
public:
    std::shared_ptr<const SceneDescription> m_scene;
    bool m_done = false;

protected:
    void Start() override { StartRoutine(LoadRoutine()); }

private:
    Routine LoadRoutine() {
        // The routine is suspended here until the operation is over, so m_done turns true only
        // after the load.
        co_await SceneManager::Current()->LoadSceneAsync(m_scene, {LoadSceneMode::Additive, nullptr});
        m_done = true;
    }
};

TEST_F(SceneManagerTest, RoutinesWaitForAnOperation) {
    Loader* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    // The scene is set after the component is added but before the first step, because Start reads
    // it there.
    loader->m_scene = ProbeScene("A");
    // Start runs in this frame and asks for the load, which then needs the usual two frames after
    // it.
    m_engine.Step();
    EXPECT_FALSE(loader->m_done);
    m_engine.Run(2);
    EXPECT_TRUE(loader->m_done);
    EXPECT_TRUE(m_scenes.GetSceneByName("A").IsLoaded());
}

TEST_F(SceneManagerTest, ALoadAskedForInsideAFrameWaitsForTheNextOne) {
    std::shared_ptr<SceneOperation> operation;
    // The request is made as the frame ends, so that frame brings no progress. The callback writes
    // to a local by reference, which is fine because it runs within the Step below.
    m_engine.AddEndOfFrame([&] { operation = m_scenes.LoadSceneAsync(ProbeScene("A")); });
    m_engine.Step();
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(operation->Progress(), 0.0f);
    m_engine.Run(2);
    EXPECT_TRUE(operation->Succeeded());
}

TEST_F(SceneManagerTest, SingleLoadUnloadsTheOthersFirstAndBecomesActive) {
    const Scene a = Load("A", LoadSceneMode::Single);
    const Scene b = Load("B", LoadSceneMode::Additive);
    Journal().Take();

    const Scene c = Load("C", LoadSceneMode::Single);
    // The old scenes go in the order they were loaded, each with its own unload event after its
    // objects are destroyed. C awakes only when both are gone.
    EXPECT_EQ(Journal().Take(), "A.OnDisable A.OnDestroy unloaded:A B.OnDisable B.OnDestroy unloaded:B "
                                "C.Awake C.OnEnable loaded:C(single)");
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(m_scenes.SceneCount(), 1);
    EXPECT_EQ(m_scenes.ActiveScene(), c);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndNewObjectsJoinIt) {
    const Scene a = Load("A", LoadSceneMode::Single);
    const Scene b = Load("B", LoadSceneMode::Additive);
    EXPECT_EQ(Journal().Take(), "A.Awake A.OnEnable loaded:A(single) B.Awake B.OnEnable loaded:B(additive)");
    EXPECT_EQ(m_scenes.SceneCount(), 2);
    EXPECT_EQ(m_scenes.ActiveScene(), a);

    GameObject* made = GameObject::Create("Made");
    // New objects join the active scene, here A, even though B was loaded last.
    EXPECT_EQ(m_scenes.GetSceneOf(*made), a);
    ASSERT_TRUE(m_scenes.SetActiveScene(b));
    EXPECT_EQ(m_scenes.GetSceneOf(*GameObject::Create("Later")), b);
    ASSERT_TRUE(m_scenes.MoveGameObjectToScene(*made, b));
    // Changing the active scene affects only objects made afterwards; an existing one changes
    // scene by being moved.
    EXPECT_EQ(m_scenes.GetSceneOf(*made), b);
}

TEST_F(SceneManagerTest, AnUnloadAskedForDuringTheLoadRunsAfterIt) {
    auto load = m_scenes.LoadSceneAsync(ProbeScene("A"), {LoadSceneMode::Additive, nullptr});
    // The scene is not loaded yet. The request waits its turn behind the load, so three frames
    // serve both: two to load, one to unload.
    auto unload = m_scenes.UnloadSceneAsync(load->GetScene());
    m_engine.Run(3);
    EXPECT_TRUE(load->Succeeded());
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(Journal().Take(), "A.Awake A.OnEnable loaded:A(additive) A.OnDisable A.OnDestroy unloaded:A");
    EXPECT_EQ(m_scenes.SceneCount(), 0);
    // With its last scene gone, the manager has no active scene and returns an invalid one.
    EXPECT_FALSE(m_scenes.ActiveScene().IsValid());
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsAndReportsTheScene) {
    const Scene a = Load("A", LoadSceneMode::Single);
    const Scene b = Load("B", LoadSceneMode::Additive);
    Journal().Take();
    std::string unloadedName;
    // During the event the scene still knows its name but no longer counts as loaded, hence "A-".
    // After the operation, the test's own handle to it is invalid.
    m_scenes.sceneUnloaded.Add(
        [&](Scene scene) { unloadedName = scene.Name() + (scene.IsLoaded() ? "+" : "-"); });

    auto operation = m_scenes.UnloadSceneAsync(a);
    EXPECT_FALSE(operation->IsDone());
    m_engine.Step();
    EXPECT_TRUE(operation->Succeeded());
    EXPECT_EQ(Journal().Take(), "A.OnDisable A.OnDestroy unloaded:A");
    EXPECT_EQ(unloadedName, "A-");
    EXPECT_FALSE(a.IsValid());
    // A was the active scene, so the role passes to B, the one that is left.
    EXPECT_EQ(m_scenes.ActiveScene(), b);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveSingleLoadsInTheirOwnScene) {
    const Scene a = Load("A", LoadSceneMode::Single);
    GameObject* kept = a.GetRootGameObjects()[0];
    // The object leaves A for the kept scene, so A has no roots when the next single load unloads
    // it.
    GameObject::DontDestroyOnLoad(*kept);
    Journal().Take();

    Load("B", LoadSceneMode::Single);
    // No OnDisable or OnDestroy comes between: A is unloaded, but its former object is untouched.
    EXPECT_EQ(Journal().Take(), "unloaded:A B.Awake B.OnEnable loaded:B(single)");
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(m_scenes.GetSceneOf(*kept), m_scenes.DontDestroyOnLoadScene());
    EXPECT_EQ(m_scenes.DontDestroyOnLoadScene().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(m_scenes.DontDestroyOnLoadScene().GetRootGameObjects(), std::vector<GameObject*>{kept});
    // The scene of kept objects is not counted, so only B remains.
    EXPECT_EQ(m_scenes.SceneCount(), 1);
}

TEST_F(SceneManagerTest, InstallHooksSeeTheObjectsBeforeAnyAwake) {
    m_scenes.sceneObjectsCreated.Add(
        [](Scene scene) { Journal().Add("created:" + std::to_string(scene.RootCount())); });
    // Both hooks find the objects already built but not awake: the manager-wide event comes first,
    // then the callback given with this request.
    m_scenes.LoadSceneAsync(ProbeScene("A"),
                            {LoadSceneMode::Single, [](const Scene& scene) {
                                 Journal().Add("before:" + scene.GetRootGameObjects()[0]->Name());
                             }});
    m_engine.Run(2);
    EXPECT_EQ(Journal().Take(), "created:1 before:ARoot A.Awake A.OnEnable loaded:A(single)");
}

TEST_F(SceneManagerTest, RefusedRequestsFailOnTheNextFrameAndUnloadNothing) {
    LogCapture log;
    Load("A", LoadSceneMode::Single);
    Journal().Take();
    const nlohmann::json broken{{"objects", {{{"components", {{{"type", "Nope"}}}}}}}};
    std::string error;
    // An unknown component type is caught when the description is read, so such a scene never gets
    // as far as a load request.
    EXPECT_EQ(SceneDescription::Read(broken, "broken.json", error), nullptr);

    // No build list was loaded in this test, so neither the index nor the name can be found.
    auto unknownIndex = m_scenes.LoadSceneAsync(7);
    auto unknownName = m_scenes.LoadSceneAsync("Nowhere");
    auto unloadInvalid = m_scenes.UnloadSceneAsync(Scene());
    // Even a request that cannot work is not finished on return; it fails in a later frame, as an
    // ordinary load would finish in one.
    EXPECT_FALSE(unknownIndex->IsDone());
    m_engine.Run(3);
    EXPECT_FALSE(unknownIndex->Succeeded());
    EXPECT_NE(unknownIndex->Error().find("build index 7"), std::string::npos);
    EXPECT_NE(unknownName->Error().find("'Nowhere'"), std::string::npos);
    EXPECT_TRUE(unloadInvalid->IsDone());
    EXPECT_FALSE(unloadInvalid->Succeeded());
    // Both refused loads were in single mode, which would otherwise have replaced A. It stays, and
    // the empty journal shows that it was not disturbed.
    EXPECT_EQ(m_scenes.SceneCount(), 1);
    EXPECT_EQ(Journal().Take(), "");
}

} // namespace
} // namespace engine
