/*
 * Drives one sub-level's asset through its states: None to Loading to Loaded, back to None when
 * the load fails, and through Unloading to None on release. Load queues its callback, finds the
 * reference in the catalogue by id, and the operation's completion reaches OnLoaded. Failures
 * before the operation starts take the same path, so waiting callbacks run on success and failure
 * alike and must check Asset().
 */
#include "game/levels/LevelResourceLoader.h"

#include "engine/assets/AssetOperationHandle.h"
#include "engine/log/Log.h"
#include "game/levels/LevelsConfigAssets.h"
#include "game/loop/GameCoreConfig.h"

namespace game {

LevelResourceLoader::LevelResourceLoader(std::string id, std::shared_ptr<GameCoreConfig> gameConfig)
    : m_id(std::move(id)), GameConfig(std::move(gameConfig)) {}

LevelResourceLoader::~LevelResourceLoader() {
    if (m_targetLoadingAsset.IsValid()) {
        m_targetLoadingAsset.ReleaseAsset();
    }
}

// The state changes first, so a subscriber of IsLoaded already reads the matching CurrentState.
void LevelResourceLoader::SetState(State state) {
    m_curState.SetValue(state);
    m_isLoaded.SetValue(state == State::Loaded);
}

void LevelResourceLoader::SubscribeLoaded(Callback callback) {
    if (callback) {
        m_loadCallbacks.push_back(std::move(callback));
    }
    if (CurrentState() == State::Loaded) {
        CallWaiting();
    }
}

void LevelResourceLoader::Load(Callback callback) {
    SubscribeLoaded(std::move(callback));
    // Unloading ends within the call that starts it, so it is never seen here.
    if (CurrentState() == State::Loaded || CurrentState() == State::Loading) {
        return;
    }
    // Set before the early failure exits, because OnLoaded leaves the state alone unless it is
    // Loading.
    SetState(State::Loading);
    if (!m_targetLoadingAsset.RuntimeKeyIsValid()) {
        const auto* assets = GameConfig != nullptr ? GameConfig->GetLevelsConfigAssets().get() : nullptr;
        if (assets == nullptr) {
            engine::Log::Error("ERROR: LevelResourceLoader: Load: no level catalogue is configured for '" +
                               m_id + "'");
            OnLoaded({});
            return;
        }
        m_targetLoadingAsset = assets->GetLevel(m_id);
        if (!m_targetLoadingAsset.RuntimeKeyIsValid()) {
            engine::Log::Error("ERROR: LevelResourceLoader: Load: the level catalogue has no sub-level '" +
                               m_id + "'");
            OnLoaded({});
            return;
        }
    }
    // A reference that already holds an operation is reused, so no second load is started for it.
    engine::AssetOperationHandle handle = m_targetLoadingAsset.IsValid()
                                              ? m_targetLoadingAsset.OperationHandle()
                                              : m_targetLoadingAsset.LoadAssetAsync(nullptr);
    if (!handle.IsValid()) {
        engine::Log::Error("ERROR: LevelResourceLoader: Load: the sub-level '" + m_id +
                           "' cannot be loaded from " + m_targetLoadingAsset.ToString());
        OnLoaded({});
        return;
    }
    // The handler captures a raw this; the token dies with the loader, so it is checked before a
    // member is touched.
    std::weak_ptr<int> alive = m_lifetime;
    handle.Completed().Add([this, alive](const engine::AssetOperationHandle& done) {
        if (alive.expired()) {
            return;
        }
        if (!done.Result().IsValid()) {
            engine::Log::Error("ERROR: LevelResourceLoader: Load: the sub-level '" + m_id +
                               "' failed to load: " + done.OperationException());
        }
        OnLoaded(done.Result());
    });
}

void LevelResourceLoader::OnLoaded(engine::AssetObject asset) {
    m_asset = std::move(asset);
    if (CurrentState() == State::Loading) {
        SetState(m_asset.IsValid() ? State::Loaded : State::None);
    }
    CallWaiting();
}

void LevelResourceLoader::CallWaiting() {
    std::vector<Callback> waiting;
    // Emptied before the calls, so a callback that asks for another load adds to a fresh list
    // instead of changing the one being walked.
    waiting.swap(m_loadCallbacks);
    for (const Callback& callback : waiting) {
        callback(*this);
    }
}

void LevelResourceLoader::Unload(Callback callback) {
    if (CurrentState() == State::Loading) {
        // Waits behind the callbacks already queued; when its turn comes, Unload runs again from
        // the top.
        m_loadCallbacks.push_back([callback](LevelResourceLoader& loader) { loader.Unload(callback); });
        return;
    }
    SetState(State::Unloading);
    m_asset = {};
    if (m_targetLoadingAsset.IsValid()) {
        m_targetLoadingAsset.ReleaseAsset();
    }
    // Dropping the reference makes the next Load ask the catalogue again.
    m_targetLoadingAsset = engine::AssetReference();
    SetState(State::None);
    if (callback) {
        callback(*this);
    }
}

} // namespace game
