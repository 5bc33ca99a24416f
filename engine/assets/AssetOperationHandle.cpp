/*
 * Forwards each query to the shared operation after a validity check, and answers with neutral
 * defaults once the operation is released or its database is gone. Release goes through the owning
 * database, which keeps the reference count.
 */
#include "engine/assets/AssetOperationHandle.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOperation.h"
#include "engine/log/Log.h"

namespace engine {

AssetOperationHandle::AssetOperationHandle(std::shared_ptr<AssetOperation> operation)
    : m_operation(std::move(operation)) {}

bool AssetOperationHandle::IsValid() const {
    return m_operation != nullptr && !m_operation->IsReleased() && m_operation->Owner() != nullptr;
}

bool AssetOperationHandle::IsDone() const {
    return IsValid() && m_operation->IsDone();
}

AssetStatus AssetOperationHandle::Status() const {
    return IsValid() ? m_operation->Status() : AssetStatus::None;
}

float AssetOperationHandle::PercentComplete() const {
    return IsValid() ? m_operation->PercentComplete() : 0.0f;
}

std::string AssetOperationHandle::OperationException() const {
    return IsValid() ? m_operation->Error() : std::string();
}

const AssetObject& AssetOperationHandle::Result() const {
    // The result is returned by reference, so the invalid case needs an object that outlives the
    // call.
    static const AssetObject none;
    return IsValid() ? m_operation->Result() : none;
}

void AssetOperationHandle::Release() {
    if (!IsValid()) {
        Log::Error(
            "AssetOperationHandle::Release: the handle is not valid (never loaded or already released)");
        m_operation.reset();
        return;
    }
    // The database is given this handle, so the operation pointer must be cleared only afterwards.
    m_operation->Owner()->Release(*this);
    m_operation.reset();
}

// Hashes the address, matching operator==, which compares pointers.
std::size_t AssetOperationHandle::HashCode() const {
    return std::hash<const void*>()(m_operation.get());
}

} // namespace engine
