#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GameCoreConfig;

/// Owns the load state of one sub-level's asset: loads it by its catalogue reference, merges the
/// callbacks of loads requested meanwhile, and unloads it (after a load in progress has ended).
class LevelResourceLoader : public std::enable_shared_from_this<LevelResourceLoader> {
public:
    enum class State { None = 0, Loading = 1, Loaded = 2, Unloading = 3 };
    using Callback = std::function<void(LevelResourceLoader&)>;
    using ConstructorDeps = engine::Deps<engine::OptionalDep<GameCoreConfig>>;
    class Factory : public engine::PlaceholderFactory<LevelResourceLoader, std::string> {};

    LevelResourceLoader(std::string id, std::shared_ptr<GameCoreConfig> gameConfig);
    virtual ~LevelResourceLoader();
    LevelResourceLoader(const LevelResourceLoader&) = delete;
    LevelResourceLoader& operator=(const LevelResourceLoader&) = delete;

    /// Loads the asset; the callback runs once it is loaded, at once when it already is. An id the
    /// catalogue does not know is logged and ends the load without an asset, so no one waits for ever.
    virtual void Load(Callback callback);
    /// Releases the asset; during a load, once the load has ended.
    virtual void Unload(Callback callback);
    /// Adds a callback for the end of the load; when already loaded, runs every waiting callback now.
    void SubscribeLoaded(Callback callback);

    const std::string& Id() const { return m_id; }
    /// The loaded object template or level configuration; invalid before loading and after unloading.
    const engine::AssetObject& Asset() const { return m_asset; }
    engine::ReadOnlyReactiveProperty<bool> IsLoaded() const { return m_isLoaded; }
    engine::ReadOnlyReactiveProperty<State> CurState() const { return m_curState; }
    State CurrentState() const { return m_curState.Value(); }

private:
    void SetState(State state);
    void OnLoaded(engine::AssetObject asset);
    void CallWaiting();

    std::string m_id;
    engine::AssetObject m_asset;
    engine::ReactiveProperty<bool> m_isLoaded{false};
    engine::ReactiveProperty<State> m_curState{State::None};
    std::vector<Callback> m_loadCallbacks;
    engine::AssetReference m_targetLoadingAsset;
    std::shared_ptr<GameCoreConfig> GameConfig;
    /// Completion handlers of a load hold this weakly, so a dropped loader hears nothing.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace game
