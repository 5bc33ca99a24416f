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
/// operation, so two different loads can never be mixed up.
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
    std::unordered_map<const engine::AssetOperation*, std::vector<Callback>> m_eventLoadedDictionary;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
