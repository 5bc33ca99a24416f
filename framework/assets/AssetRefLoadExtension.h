#pragma once

#include "engine/assets/AssetReference.h"

#include <functional>

namespace framework {

/// Loads an asset reference through its own handle and answers a callback with the finished handle.
class AssetRefLoadExtension {
public:
    /// The callback gets the finished handle, within the call when the reference's own load has already
    /// finished; a reference that cannot start a load (no valid key, no database) answers at once with its
    /// invalid handle, so callers always hear back and check Status().
    template <typename T>
    static void TryLoadOrCallback(engine::AssetReference& reference,
                                  std::function<void(const engine::AssetHandle<T>&)> callback) {
        engine::AssetHandle<T> handle = reference.IsValid()
                                            ? engine::AssetHandle<T>(reference.OperationHandle())
                                            : reference.LoadAssetAsync<T>();
        if (handle.IsDone() || !handle.IsValid()) {
            if (callback) {
                callback(handle);
            }
            return;
        }
        handle.Completed().Add([callback](const engine::AssetOperationHandle& finished) {
            if (callback) {
                callback(engine::AssetHandle<T>(finished));
            }
        });
    }
};

} // namespace framework
