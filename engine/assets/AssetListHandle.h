#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetOperationHandle.h"

#include <vector>

namespace engine {

/// The handle of a label load: the loaded assets that are a T, in catalog order.
template <typename T>
class AssetListHandle : public AssetOperationHandle {
public:
    AssetListHandle() = default;
    explicit AssetListHandle(const AssetOperationHandle& handle) : AssetOperationHandle(handle) {}

    std::vector<std::shared_ptr<T>> Result() const {
        std::vector<std::shared_ptr<T>> assets;
        if (IsValid()) {
            for (const AssetObject& object : Operation()->Results()) {
                if (std::shared_ptr<T> asset = object.As<T>()) {
                    assets.push_back(std::move(asset));
                }
            }
        }
        return assets;
    }
};

} // namespace engine
