/*
 * Loads, instantiates and releases the asset behind a key through a weakly held database. The
 * reference keeps the handle of its own load in its state, and a second load is refused while that
 * handle is valid. Instances are handed to the caller and are not tracked here.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

// Even an empty reference gets a state, because the methods read it without a null check.
AssetReference::AssetReference() : m_state(std::make_shared<State>()) {}

AssetReference::AssetReference(std::string key, std::weak_ptr<AssetDatabase> database)
    : m_state(std::make_shared<State>(State{std::move(key), std::move(database), {}})) {}

bool AssetReference::RuntimeKeyIsValid() const {
    const std::string& key = m_state->key;
    // Rejects spaces and control characters anywhere in the key. The cast matters where char is
    // signed: UTF-8 bytes above 127 would be negative and count as control characters.
    return !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
}

AssetOperationHandle AssetReference::LoadAssetAsync(const TypeInfo* expected) {
    return StartOwnLoad("AssetReference::LoadAssetAsync",
                        [expected](AssetDatabase& database, const std::string& key) {
                            return database.LoadAssetAsync(key, expected);
                        });
}

void AssetReference::ReleaseAsset() {
    // Releasing an invalid handle logs an error, so the check makes calling this with nothing
    // loaded a silent no-op.
    if (m_state->handle.IsValid()) {
        m_state->handle.Release();
    }
    m_state->handle = {};
}

AssetOperationHandle AssetReference::InstantiateAsync(glm::vec3 position, glm::quat rotation,
                                                      std::any parent) {
    AssetDatabase* database = Usable("AssetReference::InstantiateAsync");
    return database != nullptr
               ? database->InstantiateAsync(RuntimeKey(), {position, rotation, std::move(parent), false})
               : AssetOperationHandle();
}

AssetOperationHandle AssetReference::InstantiateAsync(std::any parent, bool keepWorldPlacement) {
    AssetDatabase* database = Usable("AssetReference::InstantiateAsync");
    return database != nullptr
               ? database->InstantiateAsync(RuntimeKey(), {{}, {}, std::move(parent), keepWorldPlacement})
               : AssetOperationHandle();
}

AssetDatabase* AssetReference::Usable(std::string_view caller) const {
    // The key is checked first, so the message about the database can quote a usable one.
    if (!RuntimeKeyIsValid()) {
        Log::Error(std::string(caller) + ": the reference has no valid key ('" + RuntimeKey() + "')");
        return nullptr;
    }
    AssetDatabase* database = m_state->database.lock().get();
    if (database == nullptr) {
        Log::Error(std::string(caller) + ": the reference to '" + RuntimeKey() +
                   "' is bound to no asset database");
    }
    return database;
}

AssetOperationHandle AssetReference::StartOwnLoad(std::string_view caller, const Start& start) {
    // Validity does not depend on the load's outcome: a failed load that still holds its operation
    // also blocks a new one until ReleaseAsset. The existing handle is returned without starting
    // another load.
    if (m_state->handle.IsValid()) {
        Log::Error(std::string(caller) + ": '" + RuntimeKey() +
                   "' is already loaded through this reference; use its OperationHandle");
        return m_state->handle;
    }
    AssetDatabase* database = Usable(caller);
    m_state->handle = database != nullptr ? start(*database, RuntimeKey()) : AssetOperationHandle();
    return m_state->handle;
}

} // namespace engine
