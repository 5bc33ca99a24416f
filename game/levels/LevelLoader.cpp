/*
 * Shows one sub-level at a time and keeps a cached resource loader for each requested level id.
 * Show loads the asset first, then unloads a different current level, and only then brings up the
 * new one. An object template is instantiated under m_levelRoot, while another asset is handed as
 * configuration to the fixed m_levelObject. m_currentLevelId and m_isLevelShowed are separate
 * state: hiding clears only the flag, unloading the current level clears both.
 */
#include "game/levels/LevelLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "game/levels/LevelInfo.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelLoader>("LevelLoader")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<LevelLoader>("LevelLoader")
                         .Field("m_levelRoot", &LevelLoader::m_levelRoot)
                         .Field("m_levelObject", &LevelLoader::m_levelObject);

} // namespace

void LevelLoader::InjectDependencies(engine::DiContainer& container) {
    Container = container.shared_from_this();
    // May be null when no factory is bound; GetLevelResourceLoader copes with that.
    LevelResourceLoaderFactory = container.TryResolve<LevelResourceLoader::Factory>();
}

void LevelLoader::OnDestroy() {
    // Expires the weak_ptr that pending load and unload callbacks test before they touch this
    // object.
    m_lifetime.reset();
    Behaviour::OnDestroy();
}

// Creates the loader on first request and returns the cached one afterwards. The reference holds
// only while the map entry exists, and UnloadLoader erases it.
LevelResourceLoader& LevelLoader::GetLevelResourceLoader(const std::string& levelId) {
    auto found = m_loaders.find(levelId);
    if (found == m_loaders.end()) {
        std::shared_ptr<LevelResourceLoader> loader =
            LevelResourceLoaderFactory != nullptr ? LevelResourceLoaderFactory->Create(levelId) : nullptr;
        if (loader == nullptr) {
            engine::Log::Error("LevelLoader: GetLevelResourceLoader: no loader factory is bound; '" +
                               levelId + "' gets a loader without a catalogue");
            loader = std::make_shared<LevelResourceLoader>(levelId, nullptr);
        }
        // The fallback loader is cached as well, so the factory is not asked again for this id
        // until the entry is unloaded.
        found = m_loaders.emplace(levelId, std::move(loader)).first;
    }
    return *found->second;
}

LevelResourceLoader* LevelLoader::GetActiveLevelResourceLoader() {
    if (m_currentLevelId.empty()) {
        return nullptr;
    }
    const auto found = m_loaders.find(m_currentLevelId);
    return found != m_loaders.end() ? found->second.get() : nullptr;
}

void LevelLoader::Show(const std::string& levelId, ShowCallback callback, bool reshow) {
    std::weak_ptr<int> alive = m_lifetime;
    GetLevelResourceLoader(levelId).Load([this, alive, callback, reshow](LevelResourceLoader& loader) {
        if (!alive.expired()) {
            ShowLoaded(loader, callback, reshow);
        }
    });
}

void LevelLoader::Load(const std::string& levelId, LoadCallback callback) {
    // Captures no this, so the callback needs no lifetime check and still runs if this object is
    // gone.
    GetLevelResourceLoader(levelId).Load([callback](LevelResourceLoader& loader) {
        if (callback) {
            callback(&loader);
        }
    });
}

// Decides how a loaded level replaces the current one. With "a" showing, Show("a") just calls back
// with the present level, Show("a") with reshow hides it and brings it up again, and Show("b")
// unloads "a" first.
void LevelLoader::ShowLoaded(LevelResourceLoader& loader, const ShowCallback& callback, bool reshow) {
    if (!reshow && m_currentLevelId == loader.Id() && m_isLevelShowed) {
        if (callback) {
            callback(CurrentLevel());
        }
        return;
    }
    if (m_currentLevelId.empty() || m_currentLevelId == loader.Id()) {
        ShowAsset(loader, callback);
        return;
    }
    // Another level is current: it is hidden and unloaded before the new one shows.
    const std::string id = loader.Id();
    std::weak_ptr<int> alive = m_lifetime;
    UnloadLoader(m_currentLevelId, [this, alive, id, callback](LevelResourceLoader*) {
        if (alive.expired()) {
            return;
        }
        // Looked up again by id instead of keeping the reference, since the entry may have been
        // erased before the unload finished.
        const auto found = m_loaders.find(id);
        if (found != m_loaders.end()) {
            ShowAsset(*found->second, callback);
        }
    });
}

void LevelLoader::ShowAsset(LevelResourceLoader& loader, const ShowCallback& callback) {
    if (!loader.Asset().IsValid()) {
        // A failed load shows nothing, not the scene's level object without its data.
        engine::Log::Error("ERROR: LevelLoader: Show: the sub-level '" + loader.Id() +
                           "' did not load; nothing is shown");
        return;
    }
    // On a reshow the old instance must go before m_instantiatedLevel is overwritten below, or
    // nothing here could destroy it later.
    if (m_isLevelShowed) {
        TryHideCurrentLevel();
    }
    // Set before the level object is known to exist; if none is found, the id stays current with
    // m_isLevelShowed false, so another Show of it tries again.
    m_currentLevelId = loader.Id();
    const engine::AssetObject& asset = loader.Asset();
    LevelInfo* level = nullptr;
    std::shared_ptr<LevelConfig> config;
    if (const auto levelTemplate = asset.As<engine::ObjectTemplate>()) {
        if (m_levelRoot) {
            m_levelRoot->GetGameObject().SetActive(true);
        }
        level = CreateLevel(*levelTemplate);
        m_instantiatedLevel = level;
    } else {
        level = m_levelObject.Get();
        config = asset.As<LevelConfig>();
        if (level != nullptr) {
            level->GetGameObject().SetActive(true);
        }
    }
    if (level == nullptr) {
        engine::Log::Error("ERROR: LevelLoader: Show: the sub-level '" + loader.Id() +
                           "' has no level object to show; nothing is shown");
        return;
    }
    // Initialization comes before publishing, so observers of m_currentLevelReactive and the
    // callback receive a level that already has its configuration.
    level->Initialize(config);
    m_isLevelShowed = true;
    m_currentLevelReactive.SetValue(engine::Handle<LevelInfo>(level));
    if (callback) {
        callback(level);
    }
}

LevelInfo* LevelLoader::CreateLevel(const engine::ObjectTemplate& levelTemplate) {
    if (Container == nullptr) {
        engine::Log::Error("LevelLoader: CreateLevel: not injected; the level is not instantiated");
        return nullptr;
    }
    engine::GameObject* instance = engine::InstantiateTemplate(*Container, levelTemplate, m_levelRoot.Get());
    LevelInfo* level = instance != nullptr ? instance->GetComponent<LevelInfo>() : nullptr;
    if (instance != nullptr && level == nullptr) {
        engine::Log::Error("ERROR: LevelLoader: CreateLevel: the template '" + instance->Name() +
                           "' has no level object at its root");
        // Without this the unusable instance would stay under the level root with nothing tracking
        // it.
        engine::Object::Destroy(instance);
    }
    return level;
}

// Returns true only if a level was showing. The id and the loaded asset are kept; UnloadLoader
// drops those.
bool LevelLoader::TryHideCurrentLevel() {
    if (m_currentLevelId.empty() || !m_isLevelShowed) {
        return false;
    }
    if (LevelInfo* instantiated = m_instantiatedLevel.Get()) {
        instantiated->DeInitialize();
        engine::Object::Destroy(&instantiated->GetGameObject());
        if (m_levelRoot) {
            m_levelRoot->GetGameObject().SetActive(false);
        }
        m_instantiatedLevel = nullptr;
    } else if (LevelInfo* fixed = m_levelObject.Get()) {
        // A configuration-asset level is de-initialised too, so its subscriptions end with each hide.
        fixed->DeInitialize();
        fixed->GetGameObject().SetActive(false);
    }
    m_isLevelShowed = false;
    return true;
}

void LevelLoader::TryUnload(const std::string& levelId, LoadCallback callback) {
    UnloadLoader(levelId, callback);
}

// The id is taken by value because ShowLoaded passes m_currentLevelId itself: a reference would
// turn empty at the clear below, and the erase would then miss the entry.
void LevelLoader::UnloadLoader(std::string levelId, const LoadCallback& callback) {
    const auto found = m_loaders.find(levelId);
    if (found == m_loaders.end()) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    if (levelId == m_currentLevelId) {
        TryHideCurrentLevel();
        m_currentLevelId.clear();
    }
    // This copy keeps the loader alive after its map entry is erased, so the callback still gets a
    // valid pointer.
    std::shared_ptr<LevelResourceLoader> loader = found->second;
    std::weak_ptr<int> alive = m_lifetime;
    loader->Unload([this, alive, levelId, callback, loader](LevelResourceLoader&) {
        if (!alive.expired()) {
            const auto still = m_loaders.find(levelId);
            // Comparing the pointer spares a newer loader that was cached under the same id in the
            // meantime.
            if (still != m_loaders.end() && still->second == loader) {
                m_loaders.erase(still);
            }
        }
        if (callback) {
            callback(loader.get());
        }
    });
}

} // namespace game
