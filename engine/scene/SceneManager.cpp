/*
 * Puts scene loads and unloads into a first-in, first-out queue and works on the front entry, at
 * most one step per Update. An accepted load gets its record at once, so its handle is usable
 * while it waits; Advance then takes it through Prepare, StartPreloads and Build, and an unload
 * through UnloadNow. Records enter m_scenes in Build and leave it in UnloadNow, while callers get
 * weak Scene values. MakeActive keeps the active scene and the registry's default scene id in
 * step.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/scene/IScenePreload.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDescription.h"

namespace engine {
namespace {

/// Progress of a load whose file has been read and checked, before its objects are built.
constexpr float kPreparedProgress = 0.9f;

// StartPreloads looks this type up to recognise components that preload; when the lookup finds
// nothing it starts no loads.
const auto preloadType = TypeRegistration<IScenePreload>("IScenePreload").AsInterface();

} // namespace

// The kept-objects record is marked loaded from the start but never put into m_scenes, so lookups,
// counts and Single loads pass it by.
SceneManager::SceneManager(Engine& engine)
    : m_engine(engine),
      m_dontDestroyOnLoad(std::make_shared<Record>(Record{
          this, GameObject::kDontDestroyOnLoadScene, std::string(DontDestroyOnLoadName), {}, -1, true})) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Install(Engine& engine) {
    if (SceneManager* existing = Of(engine)) {
        return *existing;
    }
    auto manager = std::make_shared<SceneManager>(engine);
    engine.AddSystem(manager);
    // The local pointer ends here, so the returned reference relies on the engine keeping its
    // share of the manager.
    return *manager;
}

SceneManager* SceneManager::Of(Engine& engine) {
    return engine.FindSystem<SceneManager>();
}

SceneManager* SceneManager::Current() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? Of(*engine) : nullptr;
}

ObjectRegistry& SceneManager::Objects() const {
    return m_engine.Objects();
}

bool SceneManager::LoadBuildList(const std::filesystem::path& contentDir, const std::string& file) {
    std::string error;
    std::optional<SceneBuildList> list = SceneBuildList::Load(contentDir, file, error);
    if (!list) {
        return false;
    }
    m_buildList = std::move(*list);
    return true;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneParameters parameters) {
    const SceneBuildList::Entry* entry = m_buildList.At(buildIndex);
    if (entry == nullptr) {
        return Refuse("SceneManager::LoadSceneAsync: no scene has the build index " +
                          std::to_string(buildIndex) + " (the build list has " +
                          std::to_string(m_buildList.Count()) + ")",
                      false);
    }
    // Name, file and path are copied into the request, so replacing the build list afterwards does
    // not change a load already queued.
    Pending pending;
    pending.record = NewRecord(entry->name, entry->file, buildIndex);
    pending.parameters = std::move(parameters);
    pending.path = entry->path;
    return Queue(std::move(pending));
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneParameters parameters) {
    const int index = m_buildList.IndexOf(name);
    if (index < 0) {
        return Refuse("SceneManager::LoadSceneAsync: no scene named '" + std::string(name) +
                          "' in the build list",
                      false);
    }
    return LoadSceneAsync(index, std::move(parameters));
}

std::shared_ptr<SceneOperation>
SceneManager::LoadSceneAsync(std::shared_ptr<const SceneDescription> description,
                             LoadSceneParameters parameters) {
    if (description == nullptr) {
        return Refuse("SceneManager::LoadSceneAsync: no scene description", false);
    }
    Pending pending;
    pending.record = NewRecord(description->Name(), description->File(), -1);
    pending.parameters = std::move(parameters);
    pending.description = std::move(description);
    return Queue(std::move(pending));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    std::shared_ptr<Record> record = FindLoaded(scene.Handle());
    // A scene whose load is still queued can be unloaded too: the queue keeps order, so the load
    // ends before this unload has its turn. Refused entries carry no record, hence the null test.
    for (const Pending& pending : m_pending) {
        if (record == nullptr && !pending.unload && pending.record != nullptr &&
            pending.record->id == scene.Handle()) {
            record = pending.record;
        }
    }
    if (record == nullptr || record->id == GameObject::kDontDestroyOnLoadScene) {
        return Refuse("SceneManager::UnloadSceneAsync: the scene '" + scene.Name() + "' is not loaded", true);
    }
    Pending pending;
    pending.record = std::move(record);
    pending.unload = true;
    return Queue(std::move(pending));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // The lookup covers loaded scenes only; a load that is still queued can be unloaded through
    // its Scene value, not by index or name.
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::ActiveScene() const {
    return Scene(m_active);
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    const std::shared_ptr<Record> record = FindLoaded(scene.Handle());
    if (record == nullptr) {
        Log::Error("SceneManager::SetActiveScene: the scene '" + scene.Name() + "' is not loaded");
        return false;
    }
    MakeActive(record);
    return true;
}

Scene SceneManager::GetSceneAt(int index) const {
    return index >= 0 && index < SceneCount() ? Scene(m_scenes[static_cast<std::size_t>(index)]) : Scene();
}

Scene SceneManager::GetSceneByName(std::string_view name) const {
    const auto it =
        std::find_if(m_scenes.begin(), m_scenes.end(), [name](const auto& r) { return r->name == name; });
    return it != m_scenes.end() ? Scene(*it) : Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    const auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [buildIndex](const auto& r) {
        // Scenes loaded from a description carry -1, so without the range test a lookup of -1
        // would return one of them.
        return buildIndex >= 0 && r->buildIndex == buildIndex;
    });
    return it != m_scenes.end() ? Scene(*it) : Scene();
}

Scene SceneManager::GetSceneOf(const GameObject& object) const {
    const int sceneId = object.SceneId();
    // The kept-objects record is not in m_scenes, so FindLoaded would miss it. For an unknown id
    // the null result below becomes an invalid Scene.
    if (sceneId == GameObject::kDontDestroyOnLoadScene) {
        return DontDestroyOnLoadScene();
    }
    return Scene(FindLoaded(sceneId));
}

bool SceneManager::MoveGameObjectToScene(GameObject& object, const Scene& scene) {
    // FindLoaded does not know the kept-objects scene, so that scene is refused as a target as
    // well.
    const std::shared_ptr<Record> record = FindLoaded(scene.Handle());
    if (record == nullptr || object.GetTransform().Parent() != nullptr) {
        Log::Error("SceneManager::MoveGameObjectToScene of '" + object.Name() +
                   "': only a root object moves, and only to a loaded scene");
        return false;
    }
    object.SetSceneId(record->id);
    return true;
}

void SceneManager::Update(const Time&) {
    // Only the front entry is looked at, so a load waiting for its preloads holds back everything
    // queued behind it.
    if (m_pending.empty() || m_pending.front().stamp >= Stamp()) {
        return;
    }
    // Handlers may queue more operations: take the step's operation out first.
    if (Advance(m_pending.front())) {
        Pending done = std::move(m_pending.front());
        m_pending.pop_front();
        done.operation->Finish(done.refusal);
    }
}

// The operation gets only a weak Scene. The queue entry owns the record until Build adds it to
// m_scenes, so the Scene of a failed load turns invalid once no entry holds the record.
std::shared_ptr<SceneOperation> SceneManager::Queue(Pending pending) {
    pending.operation =
        std::make_shared<SceneOperation>(pending.record != nullptr ? Scene(pending.record) : Scene());
    pending.stamp = Stamp();
    std::shared_ptr<SceneOperation> operation = pending.operation;
    // Adding to the end of a deque leaves references to its elements valid. Advance depends on
    // this, since an event handler may queue an operation while the front entry is still in use.
    m_pending.push_back(std::move(pending));
    return operation;
}

// The failure travels through the queue like other results, so the caller holds the operation
// before it finishes.
std::shared_ptr<SceneOperation> SceneManager::Refuse(std::string reason, bool unload) {
    Log::Error(reason);
    Pending pending;
    pending.unload = unload;
    pending.refusal = std::move(reason);
    return Queue(std::move(pending));
}

std::shared_ptr<SceneManager::Record> SceneManager::NewRecord(std::string name, std::string path,
                                                              int buildIndex) {
    // The id is spent at request time, so a failed load leaves a gap in the numbering. Ids start
    // at 1, which keeps 0 free for invalid scenes and objects of no scene.
    return std::make_shared<Record>(
        Record{this, m_nextId++, std::move(name), std::move(path), buildIndex, false});
}

// Returning true means finished, not succeeded: a failure is the text in refusal, which Update
// hands to Finish.
bool SceneManager::Advance(Pending& pending) {
    if (!pending.refusal.empty()) {
        return true;
    }
    if (pending.unload) {
        // Checked again because things may have changed since queuing: an earlier unload or Single
        // load may have removed the scene, or its own load may have failed.
        if (!pending.record->loaded) {
            pending.refusal =
                "SceneManager::UnloadSceneAsync: the scene '" + pending.record->name + "' is not loaded";
            Log::Error(pending.refusal);
        } else {
            UnloadNow(pending.record);
        }
        return true;
    }
    if (!pending.prepared) {
        // Set before the attempt, so the file is read in one step only and later steps go straight
        // to the preload check.
        pending.prepared = true;
        if (!Prepare(pending)) {
            return true;
        }
        pending.operation->SetProgress(kPreparedProgress);
        StartPreloads(pending);
        return false;
    }
    // With no preloads all_of is true, so the scene is built on the step after Prepare. Only
    // completion is tested, not whether an asset arrived.
    const bool preloaded = std::all_of(pending.preloads.begin(), pending.preloads.end(),
                                       [](const AssetOperationHandle& load) { return load.IsDone(); });
    if (!preloaded) {
        return false;
    }
    Build(pending);
    // The scene's components took their own references while building.
    for (AssetOperationHandle& load : pending.preloads) {
        load.Release();
    }
    return true;
}

bool SceneManager::Prepare(Pending& pending) {
    if (pending.description == nullptr) {
        // The error goes straight into refusal, which is what makes the operation fail.
        pending.description =
            SceneDescription::Load(pending.path.string(), pending.record->path, pending.refusal, m_database);
    }
    return pending.description != nullptr;
}

void SceneManager::StartPreloads(Pending& pending) {
    const std::shared_ptr<AssetDatabase> database = m_database.lock();
    const TypeInfo* preloadType = TypeRegistry::Instance().Find<IScenePreload>();
    // Without an asset database the load simply goes on with nothing to wait for.
    if (database == nullptr || preloadType == nullptr) {
        return;
    }
    std::vector<std::string> keys;
    // The lambda receives itself as an argument because it cannot name itself; that is how it
    // descends into the children.
    const auto collect = [&](const auto& self, const std::vector<ObjectDescription>& objects) -> void {
        for (const ObjectDescription& object : objects) {
            for (const ComponentDescription& component : object.components) {
                // Preload keys come from the description's prototypes, as no scene object exists
                // yet. Upcast supplies the address of the IScenePreload part, which need not be
                // where the component starts.
                if (component.prototype != nullptr && component.type->IsA(*preloadType)) {
                    static_cast<const IScenePreload*>(
                        component.type->Upcast(component.prototype.get(), *preloadType))
                        ->CollectPreloads(keys);
                }
            }
            self(self, object.children);
        }
    };
    collect(collect, pending.description->Tree().Roots());
    for (const std::string& key : keys) {
        // A key collected twice is requested twice, and each handle is released separately after
        // the build.
        pending.preloads.push_back(database->LoadAssetAsync(key));
    }
}

void SceneManager::Build(Pending& pending) {
    const std::shared_ptr<Record>& record = pending.record;
    const LoadSceneMode mode = pending.parameters.mode;
    // Built (inactive) before anything is unloaded, so a scene that cannot be built leaves the others be.
    const ObjectTree& tree = pending.description->Tree();
    const std::vector<GameObject*> roots = ObjectBuilder::Create(tree, {}, nullptr, pending.refusal);
    // A missing root signals failure. A scene file without roots passes as 0 == 0 and loads as an
    // empty scene.
    if (roots.size() != tree.Roots().size()) {
        Log::Error("SceneManager: the scene '" + record->name + "' could not be built: " + pending.refusal);
        return;
    }
    for (GameObject* root : roots) {
        // Must precede the Single branch: new roots join the active scene by default, or scene 0
        // when there is none, and would be destroyed along with the old objects.
        root->SetSceneId(record->id);
    }
    if (mode == LoadSceneMode::Single) {
        // UnloadNow erases from m_scenes, so the loop walks a copy, which also keeps each record
        // alive through its events. With A (active) and B loaded, the active scene goes from A to
        // B, to none, and then to the new scene.
        const auto loaded = m_scenes;
        for (const auto& other : loaded) {
            UnloadNow(other);
        }
        DestroyRootsOf(0);
    }
    // Set before the events, so that their handlers can find the scene and list its roots.
    record->loaded = true;
    m_scenes.push_back(record);
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || m_active.expired()) {
        MakeActive(record);
    }
    const Scene scene(record);
    Guarded("SceneManager.sceneObjectsCreated", record->name, [&] { sceneObjectsCreated(scene); });
    if (pending.parameters.beforeAwake) {
        Guarded("LoadSceneParameters.beforeAwake", record->name,
                [&] { pending.parameters.beforeAwake(scene); });
    }
    // Activation waits for the handlers above, because SceneContext injects components at that
    // point and Awake may already use the injected values.
    ObjectBuilder::Activate(tree, roots);
    Guarded("SceneManager.sceneLoaded", record->name, [&] { sceneLoaded(scene, mode); });
}

// Pass a pointer held outside m_scenes: the erase below would otherwise invalidate the reference
// that the later lines still use.
void SceneManager::UnloadNow(const std::shared_ptr<Record>& record) {
    // Objects go first, while the record still counts as loaded, so code run by their destruction
    // can still look the scene up.
    DestroyRootsOf(record->id);
    record->loaded = false;
    std::erase(m_scenes, record);
    if (m_active.lock() == record) {
        // The scene that has been loaded longest takes over as active.
        MakeActive(m_scenes.empty() ? nullptr : m_scenes.front());
    }
    Guarded("SceneManager.sceneUnloaded", record->name, [&] { sceneUnloaded(Scene(record)); });
}

void SceneManager::DestroyRootsOf(int sceneId) {
    // The id a root carries now decides, so one moved by MoveGameObjectToScene goes with its new
    // scene.
    for (GameObject* root : Objects().RootObjects(sceneId)) {
        Object::DestroyImmediate(root);
    }
}

void SceneManager::MakeActive(const std::shared_ptr<Record>& record) {
    // Taken before m_active changes, since the event reports both sides.
    const Scene previous(m_active);
    if (m_active.lock() == record) {
        return;
    }
    m_active = record;
    // Updated before the event, so root objects a handler creates already join the new scene.
    Objects().SetDefaultSceneId(record != nullptr ? record->id : 0);
    Guarded("SceneManager.activeSceneChanged", record != nullptr ? record->name : "",
            [&] { activeSceneChanged(previous, Scene(record)); });
}

// An invalid Scene has handle 0, which no record in m_scenes carries, so it ends up as null here.
std::shared_ptr<SceneManager::Record> SceneManager::FindLoaded(int sceneId) const {
    const auto it =
        std::find_if(m_scenes.begin(), m_scenes.end(), [sceneId](const auto& r) { return r->id == sceneId; });
    return it != m_scenes.end() ? *it : nullptr;
}

std::int64_t SceneManager::Stamp() const {
    const std::int64_t frame = m_engine.GetTime().FrameCount();
    // At frame count 10, a request made inside the frame is stamped 10 and waits for frame 11,
    // while one made outside is stamped 9 and may advance in frame 10.
    return m_engine.InFrame() ? frame : frame - 1;
}

} // namespace engine
