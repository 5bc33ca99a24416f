#pragma once

#include "engine/assets/AssetOperationHandle.h"

namespace game {

/// Gives back a load the person holds, if it holds one, and forgets it.
inline void ReleaseLoad(engine::AssetOperationHandle& handle) {
    if (handle.IsValid()) {
        handle.Release();
    }
    handle = {};
}

} // namespace game
