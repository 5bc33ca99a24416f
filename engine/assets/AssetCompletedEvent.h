#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace engine {

class AssetOperation;
class AssetOperationHandle;

/// The completion event of an asset operation. Each handler runs once, on a database frame update after the
/// operation has finished: never inside the call that adds it, even when the asset is already loaded.
/// Handlers of a released operation never run.
class AssetCompletedEvent {
public:
    using Handler = std::function<void(const AssetOperationHandle&)>;

    explicit AssetCompletedEvent(std::shared_ptr<AssetOperation> operation);

    /// 0 (and nothing happens) for an invalid handle.
    EventHandlerId Add(Handler handler);
    /// Detaches a handler that has not run yet; unknown ids are ignored.
    void Remove(EventHandlerId id);

private:
    std::shared_ptr<AssetOperation> m_operation;
};

} // namespace engine
