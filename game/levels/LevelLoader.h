#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "game/levels/LevelResourceLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class DiContainer;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace game {

class LevelInfo;

/// The game scene's level loader: loads sub-levels by id, shows one at a time (a template instantiated
/// with injection under the level root, or a configuration asset given to the scene's level object),
/// hides and unloads them. One resource loader per id keeps the asset's load state.
class LevelLoader : public engine::Behaviour, public engine::IInjectable {
public:
    using ShowCallback = std::function<void(LevelInfo*)>;
    using LoadCallback = std::function<void(LevelResourceLoader*)>;

    void InjectDependencies(engine::DiContainer& container) override;

    /// Loads and shows the id; the callback gets the level once it is shown and initialised, or at once
    /// with the current level when the id is already shown and reshow is false.
    void Show(const std::string& levelId, ShowCallback callback = {}, bool reshow = false);
    /// Loads without showing (ahead of time).
    void Load(const std::string& levelId, LoadCallback callback = {});
    /// Hides the shown level (a template level is de-initialised and destroyed); false when none is shown.
    bool TryHideCurrentLevel();
    /// Unloads the id, hiding it first when it is current, and forgets its loader.
    void TryUnload(const std::string& levelId, LoadCallback callback = {});
    bool IsLevel(const std::string& levelId) const { return m_currentLevelId == levelId; }

    LevelResourceLoader& GetLevelResourceLoader(const std::string& levelId);
    LevelResourceLoader* GetActiveLevelResourceLoader();

    LevelInfo* CurrentLevel() const { return m_currentLevelReactive.Value().Get(); }
    engine::ReadOnlyReactiveProperty<engine::Handle<LevelInfo>> CurrentLevelReactive() const {
        return m_currentLevelReactive;
    }
    const std::string& CurrentLevelId() const { return m_currentLevelId; }
    bool IsLevelShowed() const { return m_isLevelShowed; }
    const std::map<std::string, std::shared_ptr<LevelResourceLoader>>& Loaders() const { return m_loaders; }

    /// Instantiates the template with injection under the level root and returns its level object.
    virtual LevelInfo* CreateLevel(const engine::ObjectTemplate& levelTemplate);

    engine::Handle<engine::Transform> m_levelRoot;
    engine::Handle<LevelInfo> m_levelObject;

protected:
    void OnDestroy() override;

private:
    void ShowLoaded(LevelResourceLoader& loader, const ShowCallback& callback, bool reshow);
    void ShowAsset(LevelResourceLoader& loader, const ShowCallback& callback);
    void UnloadLoader(std::string levelId, const LoadCallback& callback);

    std::shared_ptr<engine::DiContainer> Container;
    std::shared_ptr<LevelResourceLoader::Factory> LevelResourceLoaderFactory;
    engine::Handle<LevelInfo> m_instantiatedLevel;
    engine::ReactiveProperty<engine::Handle<LevelInfo>> m_currentLevelReactive{engine::Handle<LevelInfo>()};
    std::string m_currentLevelId;
    bool m_isLevelShowed = false;
    std::map<std::string, std::shared_ptr<LevelResourceLoader>> m_loaders;
    /// Load callbacks hold this weakly: a loader's answer after the scene is gone is dropped.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace game
