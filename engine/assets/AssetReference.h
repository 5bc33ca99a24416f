#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/InstantiateParameters.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AssetDatabase;

/// A reference to an asset by address or id, loaded when asked, as config assets hold them. It is bound to
/// the database that read it (or to one given with Bind). Copies share one reference: its own load handle
/// included.
class AssetReference {
public:
    AssetReference();
    explicit AssetReference(std::string key, std::weak_ptr<AssetDatabase> database = {});
    virtual ~AssetReference() = default;

    const std::string& RuntimeKey() const { return m_state->key; }
    /// True when a key is set: non-empty, without spaces or control characters.
    bool RuntimeKeyIsValid() const;
    void Bind(std::weak_ptr<AssetDatabase> database) { m_state->database = std::move(database); }

    /// The handle of the reference's own load; invalid before LoadAssetAsync and after ReleaseAsset.
    const AssetOperationHandle& OperationHandle() const { return m_state->handle; }
    bool IsValid() const { return m_state->handle.IsValid(); }
    bool IsDone() const { return m_state->handle.IsDone(); }
    /// The loaded asset, invalid until the own load succeeded.
    const AssetObject& Asset() const { return m_state->handle.Result(); }

    /// Starts the reference's own load. A second call while it is held logs an error and gives the same
    /// handle; an invalid key or an unbound reference logs an error and gives an invalid handle.
    AssetOperationHandle LoadAssetAsync(const TypeInfo* expected);
    template <typename T>
    AssetHandle<T> LoadAssetAsync() {
        return AssetHandle<T>(LoadAssetAsync(TypeRegistry::Instance().Find<T>()));
    }
    /// Releases the own load.
    void ReleaseAsset();

    /// A new instance of the referenced template; release it with ReleaseInstance.
    AssetOperationHandle InstantiateAsync(glm::vec3 position, glm::quat rotation, std::any parent = {});
    AssetOperationHandle InstantiateAsync(std::any parent = {}, bool keepWorldPlacement = false);
    /// Destroys the instance and gives back its template.
    static void ReleaseInstance(AssetOperationHandle& instance) { instance.Release(); }

    /// "[key]".
    std::string ToString() const { return "[" + RuntimeKey() + "]"; }

protected:
    using Start = std::function<AssetOperationHandle(AssetDatabase& database, const std::string& key)>;

    /// The bound database, or null (with an error naming the caller) when the key or the binding is missing.
    AssetDatabase* Usable(std::string_view caller) const;
    /// Starts the own load through start, unless one is held.
    AssetOperationHandle StartOwnLoad(std::string_view caller, const Start& start);

private:
    struct State {
        std::string key;
        std::weak_ptr<AssetDatabase> database;
        AssetOperationHandle handle;
    };

    std::shared_ptr<State> m_state;
};

} // namespace engine
