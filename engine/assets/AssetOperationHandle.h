#pragma once

#include "engine/assets/AssetCompletedEvent.h"
#include "engine/assets/AssetObject.h"
#include "engine/assets/AssetStatus.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class AssetOperation;

/// A view of an asset operation, whatever its result type. Copies view the same operation; every load call
/// takes one reference, which one Release gives back. Two loads of the same asset share the operation, so
/// their handles compare equal.
class AssetOperationHandle {
public:
    AssetOperationHandle() = default;
    explicit AssetOperationHandle(std::shared_ptr<AssetOperation> operation);

    /// False for a default handle, once the operation was released and once its database is gone.
    bool IsValid() const;
    bool IsDone() const;
    AssetStatus Status() const;
    float PercentComplete() const;
    /// Why the operation failed; empty when it did not.
    std::string OperationException() const;
    /// The loaded object; invalid until the load succeeded.
    const AssetObject& Result() const;
    AssetCompletedEvent Completed() const { return AssetCompletedEvent(m_operation); }

    /// Gives back the reference this handle's load took; the last one unloads. The handle becomes invalid.
    void Release();

    /// Stable while the operation lives: equal for every handle of the same operation.
    std::size_t HashCode() const;
    bool operator==(const AssetOperationHandle& other) const { return m_operation == other.m_operation; }

    const std::shared_ptr<AssetOperation>& Operation() const { return m_operation; }

protected:
    std::shared_ptr<AssetOperation> m_operation;
};

} // namespace engine

template <>
struct std::hash<engine::AssetOperationHandle> {
    std::size_t operator()(const engine::AssetOperationHandle& handle) const { return handle.HashCode(); }
};
