#pragma once

#include "engine/core/Engine.h"

namespace rewards {

/// The scaled time of the running frame; 0 outside a running engine.
inline float ScaledDeltaTime() {
    const engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().DeltaTime() : 0.0f;
}

} // namespace rewards
