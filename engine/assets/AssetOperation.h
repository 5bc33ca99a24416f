#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/AssetStatus.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetDatabase;
class AssetOperationHandle;
struct CatalogEntry;

/// Shared state of one load, label load or instantiation. Handles are views of it; the database that
/// made it drives it and counts its references.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    using Work = std::function<void(AssetOperation&)>;
    using Unloader = std::function<void(const AssetOperation&)>;

    AssetOperation(std::string key, std::weak_ptr<AssetDatabase> owner);
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;

    /// The address, id or label the load was started with.
    const std::string& Key() const { return m_key; }
    AssetStatus Status() const { return m_status; }
    bool IsDone() const { return m_status != AssetStatus::None; }
    /// True once the last reference was released: the result is gone and nothing more happens.
    bool IsReleased() const { return m_released; }
    /// 0 to 1; a label load counts its finished assets.
    float PercentComplete() const;
    /// Why the load failed; empty otherwise.
    const std::string& Error() const { return m_error; }
    const AssetObject& Result() const { return m_result; }
    /// Label loads: every asset that loaded, in catalog order.
    const std::vector<AssetObject>& Results() const { return m_results; }
    int ReferenceCount() const { return m_referenceCount; }
    /// The database that drives it, or null once that is gone.
    AssetDatabase* Owner() const { return m_owner.lock().get(); }

private:
    friend class AssetDatabase;
    friend class AssetCompletedEvent;

    std::string m_key;
    std::weak_ptr<AssetDatabase> m_owner;
    AssetStatus m_status = AssetStatus::None;
    bool m_released = false;
    bool m_completionScheduled = false;
    std::string m_error;
    AssetObject m_result;
    std::vector<AssetObject> m_results;
    int m_referenceCount = 0;
    /// The catalog entry a single load reads; null for label loads and instances.
    const CatalogEntry* m_entry = nullptr;
    /// Operations this one keeps loaded (its dependencies, a label's assets, an instance's template).
    std::vector<std::shared_ptr<AssetOperation>> m_held;
    /// Operations that must be done before the work runs.
    std::vector<std::shared_ptr<AssetOperation>> m_waitFor;
    Work m_work;
    Unloader m_unload;
    /// Types the callers asked for; a result of another type is reported when the load finishes.
    std::vector<const TypeInfo*> m_requestedTypes;
    Event<const AssetOperationHandle&> m_completed;
    /// Completion handlers not yet run; each runs once.
    std::vector<EventHandlerId> m_waitingHandlers;
};

} // namespace engine
