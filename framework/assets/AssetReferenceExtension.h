#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReference.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace framework {

/// Loads asset references as object templates for callbacks; calls for one reference whose loads share a
/// handle are answered together, once, in call order. Callbacks are kept by the identity of the handle's
/// operation, so two different loads can never be mixed up. Every load gives its reference back once it
/// is answered: what a callback keeps stays alive through the object it was given, and nothing else holds
/// the asset in the cache.
class AssetReferenceExtension {
public:
    /// Receives the loaded object; an invalid object when the load failed.
    using Callback = std::function<void(const engine::AssetObject&)>;

    explicit AssetReferenceExtension(std::weak_ptr<engine::AssetDatabase> database)
        : m_database(std::move(database)) {}
    AssetReferenceExtension(const AssetReferenceExtension&) = delete;
    AssetReferenceExtension& operator=(const AssetReferenceExtension&) = delete;

    /// An invalid key is answered at once as a failure (logged); a reference whose own load holds the
    /// asset is answered at once with it; anything else after its load.
    void LoadAssetReferenceAsync(const engine::AssetReference& reference, Callback callback);

    /// Loads still waiting for their answer.
    std::size_t PendingCount() const { return m_eventLoadedDictionary.size(); }

private:
    void OnLoaded(const engine::AssetOperationHandle& handle);

    std::weak_ptr<engine::AssetDatabase> m_database;
    /// The callbacks of one shared load, and one handle per call, each holding the reference it took.
    struct Waiting {
        std::vector<Callback> callbacks;
        std::vector<engine::AssetOperationHandle> handles;
    };
    std::unordered_map<const engine::AssetOperation*, Waiting> m_eventLoadedDictionary;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
