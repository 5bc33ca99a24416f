#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetOperationHandle.h"

namespace engine {

/// A handle whose result is viewed as T. A load that succeeded with an asset that is not a T
/// reads as failed, with the reason.
template <typename T>
class AssetHandle : public AssetOperationHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(const AssetOperationHandle& handle) : AssetOperationHandle(handle) {}

    /// The loaded asset as T; null until loaded, or when it is not a T.
    std::shared_ptr<T> Result() const { return AssetOperationHandle::Result().template As<T>(); }

    AssetStatus Status() const {
        const AssetStatus status = AssetOperationHandle::Status();
        return status == AssetStatus::Succeeded && Result() == nullptr ? AssetStatus::Failed : status;
    }

    std::string OperationException() const {
        if (AssetOperationHandle::Status() == AssetStatus::Succeeded && Result() == nullptr) {
            const TypeInfo* type = AssetOperationHandle::Result().type;
            return "the asset '" + Operation()->Key() + "' is " +
                   (type != nullptr ? "a " + type->Name() : std::string("no single object")) +
                   ", not the type asked for";
        }
        return AssetOperationHandle::OperationException();
    }
};

} // namespace engine
