#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetOperationHandle.h"
#include "engine/core/Event.h"
#include "engine/core/FrameSystem.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneOperation.h"

namespace engine {

class AssetDatabase;
class Engine;
class GameObject;
class ObjectRegistry;
class SceneDescription;

/// The engine's scenes: the build list, loads by build index, name or description (Single or
/// Additive), unloads, the active scene (new root objects join it) and the scene objects kept across
/// loads. Loads and unloads are asynchronous: each call queues an operation that the manager
/// advances one step per frame from its Update, so nothing completes inside the call. A load reads
/// and checks the file on one frame and builds the scene on the next (or once the assets its components
/// ask to preload, IScenePreload, have loaded through the asset database): Single unloads every other
/// scene first (objects that belong to no scene too); the new objects are created with their fields
/// filled, then sceneObjectsCreated and the load's beforeAwake run, then Awake and OnEnable, then
/// sceneLoaded. It is a frame system of the engine (Install), found through Engine::FindSystem, so
/// the engine core needs no knowledge of scenes.
class SceneManager : public FrameSystem {
public:
    static constexpr std::string_view DefaultBuildListFile = "scenes/build.json";
    static constexpr std::string_view DontDestroyOnLoadName = "DontDestroyOnLoad";

    explicit SceneManager(Engine& engine);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The engine's scene manager, added to it on first use.
    static SceneManager& Install(Engine& engine);
    /// The engine's scene manager, or null when none was installed.
    static SceneManager* Of(Engine& engine);
    /// The running engine's scene manager, or null.
    static SceneManager* Current();

    ObjectRegistry& Objects() const;

    void SetBuildList(SceneBuildList list) { m_buildList = std::move(list); }
    /// False (logged) when the list cannot be read; the old list stays.
    bool LoadBuildList(const std::filesystem::path& contentDir,
                       const std::string& file = std::string(DefaultBuildListFile));
    const SceneBuildList& BuildList() const { return m_buildList; }
    int SceneCountInBuildSettings() const { return m_buildList.Count(); }
    /// Asset references in scene files are checked against it and bound to it.
    void SetAssetDatabase(std::weak_ptr<AssetDatabase> database) { m_database = std::move(database); }

    /// An unknown index or name gives an operation that fails (logged) on the next frame.
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneParameters parameters = {});
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneParameters parameters = {});
    /// A scene outside the build list (build index -1), from a description already read.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::shared_ptr<const SceneDescription> description,
                                                   LoadSceneParameters parameters = {});
    /// Destroys the scene's objects and forgets it; a scene that is neither loaded nor being loaded
    /// gives an operation that fails (logged) on the next frame. Unloading the last scene leaves none active.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const Scene& scene);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

    /// Invalid while no scene is loaded.
    Scene ActiveScene() const;
    /// False (logged) for a scene that is not loaded.
    bool SetActiveScene(const Scene& scene);
    /// Loaded scenes, in load order; the kept-objects scene is not among them.
    int SceneCount() const { return static_cast<int>(m_scenes.size()); }
    Scene GetSceneAt(int index) const;
    /// The first loaded scene of that name or build index; invalid when none.
    Scene GetSceneByName(std::string_view name) const;
    Scene GetSceneByBuildIndex(int buildIndex) const;
    /// The scene the object belongs to; invalid for objects of no scene.
    Scene GetSceneOf(const GameObject& object) const;
    /// The scene of the objects kept across loads (GameObject::DontDestroyOnLoad).
    Scene DontDestroyOnLoadScene() const { return Scene(m_dontDestroyOnLoad); }
    /// Moves a root object to a loaded scene; false (logged) otherwise.
    bool MoveGameObjectToScene(GameObject& object, const Scene& scene);

    /// A scene has loaded: its objects have awoken and are enabled.
    Event<Scene, LoadSceneMode> sceneLoaded;
    /// A scene's objects have been destroyed; the scene is still readable during the event.
    Event<Scene> sceneUnloaded;
    /// The active scene changed (from, to); either may be invalid.
    Event<Scene, Scene> activeSceneChanged;
    /// A scene's objects exist with their fields filled and none has awoken: scene installers run here.
    Event<Scene> sceneObjectsCreated;

    /// After the asset database, so assets polled this frame are ready for scenes.
    int Order() const override { return -900; }
    void Update(const Time& time) override;

private:
    using Record = Scene::Record;

    /// A queued load or unload.
    struct Pending {
        std::shared_ptr<SceneOperation> operation;
        std::shared_ptr<Record> record;
        bool unload = false;
        LoadSceneParameters parameters;
        std::shared_ptr<const SceneDescription> description;
        /// Read on the first step when there is no description yet.
        std::filesystem::path path;
        /// Set when the request was refused: the operation fails on its first step.
        std::string refusal;
        /// Advances only in frames after this one.
        std::int64_t stamp = 0;
        bool prepared = false;
        /// Loads the scene's components need before it is built; held until it is.
        std::vector<AssetOperationHandle> preloads;
    };

    std::shared_ptr<SceneOperation> Queue(Pending pending);
    std::shared_ptr<SceneOperation> Refuse(std::string reason, bool unload);
    std::shared_ptr<Record> NewRecord(std::string name, std::string path, int buildIndex);
    /// One step of the oldest operation; true when it is finished.
    bool Advance(Pending& pending);
    bool Prepare(Pending& pending);
    void StartPreloads(Pending& pending);
    void Build(Pending& pending);
    void UnloadNow(const std::shared_ptr<Record>& record);
    void DestroyRootsOf(int sceneId);
    void MakeActive(const std::shared_ptr<Record>& record);
    std::shared_ptr<Record> FindLoaded(int sceneId) const;
    std::int64_t Stamp() const;

    Engine& m_engine;
    SceneBuildList m_buildList;
    std::weak_ptr<AssetDatabase> m_database;
    std::vector<std::shared_ptr<Record>> m_scenes;
    std::shared_ptr<Record> m_dontDestroyOnLoad;
    std::weak_ptr<Record> m_active;
    std::deque<Pending> m_pending;
    int m_nextId = 1;
};

} // namespace engine
