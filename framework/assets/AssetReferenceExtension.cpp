/*
 * Answers requests for asset references, at once where it can and otherwise when the database load
 * finishes. Waiting callbacks and their handles are grouped under the load's operation, and
 * OnLoaded empties the group in one go. The database is held weakly, so it may be gone by the time
 * a request comes in.
 */
#include "framework/assets/AssetReferenceExtension.h"

#include "engine/log/Log.h"

namespace framework {

void AssetReferenceExtension::LoadAssetReferenceAsync(const engine::AssetReference& reference,
                                                      Callback callback) {
    const auto answer = [&callback](const engine::AssetObject& object) {
        if (callback) {
            callback(object);
        }
    };
    std::shared_ptr<engine::AssetDatabase> database = m_database.lock();
    if (!reference.RuntimeKeyIsValid() || database == nullptr) {
        engine::Log::Error("AssetReferenceExtension::LoadAssetReferenceAsync: " +
                           std::string(database == nullptr ? "no asset database for " : "no valid key in ") +
                           reference.ToString());
        answer({});
        return;
    }
    if (reference.IsValid() && reference.Asset().IsValid()) {
        answer(reference.Asset());
        return;
    }
    engine::AssetOperationHandle handle = database->LoadAssetAsync(reference.RuntimeKey());
    auto [entry, added] = m_eventLoadedDictionary.try_emplace(handle.Operation().get());
    entry->second.callbacks.push_back(std::move(callback));
    entry->second.handles.push_back(handle);
    // Only the first call for an operation subscribes. Three calls sharing one load leave three
    // callbacks, three handles and one subscription.
    if (!added) {
        return;
    }
    // The token expires with this object, so a load that finishes later does not touch it.
    std::weak_ptr<int> alive = m_lifetime;
    handle.Completed().Add([this, alive](const engine::AssetOperationHandle& finished) {
        if (!alive.expired()) {
            OnLoaded(finished);
        }
    });
}

void AssetReferenceExtension::OnLoaded(const engine::AssetOperationHandle& handle) {
    const auto entry = m_eventLoadedDictionary.find(handle.Operation().get());
    if (entry == m_eventLoadedDictionary.end()) {
        return;
    }
    // The group leaves the map before any callback runs, so a callback may request another load
    // without disturbing this loop.
    Waiting waiting = std::move(entry->second);
    m_eventLoadedDictionary.erase(entry);
    const engine::AssetObject loaded =
        handle.Status() == engine::AssetStatus::Succeeded ? handle.Result() : engine::AssetObject{};
    for (const Callback& callback : waiting.callbacks) {
        if (callback) {
            callback(loaded);
        }
    }
    // Handles are released after the callbacks, which keeps the asset held while they take what
    // they need.
    for (engine::AssetOperationHandle& taken : waiting.handles) {
        if (taken.IsValid()) {
            taken.Release();
        }
    }
}

} // namespace framework
