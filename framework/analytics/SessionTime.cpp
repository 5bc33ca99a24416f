/*
 * Looks the engine up on every call and keeps no pointer to it between calls.
 */
#include "framework/analytics/SessionTime.h"

#include "engine/core/Engine.h"

namespace framework {

double SessionTime::RealtimeSinceStart() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetTime().RealtimeSinceStart() : 0.0;
}

} // namespace framework
